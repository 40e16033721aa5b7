#pragma once
// The news settings, "/news/news_setting": rows by integer id with the
// columns limit_per_page and max_news_count, in that order.
#include <memory>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::news {

struct NewsSettingRow {
  static constexpr std::string_view kTypeName = "vavuzav.master.news.NewsSettingRow";
  lang::Int limit_per_page = 0;
  lang::Int max_news_count = 0;
};

class NewsSettingTable final
    : public runtime::MasterTableOf<NewsSettingTable, lang::Int, std::shared_ptr<const NewsSettingRow>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.NewsSettingTable";
  static constexpr std::string_view kMasterPath = "/news/news_setting";
  using TableBase = MasterTableOf;
  VZ_MASTER_TABLE_MEMBERS(NewsSettingTable)

 protected:
  Data buildData(asset::master::IMasterBinary& root) override;
};

}  // namespace vavuzav::master::news
