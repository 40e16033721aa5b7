/*
 * Checks the addresses that the server kinds and posting kinds produce. A ScopedSettings object
 * supplies the base addresses for the length of a test body, and the static getPath and createUrl
 * functions are then compared with complete expected strings. The last table pins down the percent
 * encoding that the posting links depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScopedSettings.hpp"
#include "vavuzav/config/kind/ContactServerKindTools.hpp"
#include "vavuzav/config/kind/NewsServerKindTools.hpp"
#include "vavuzav/config/kind/TwitterPostingKindTools.hpp"
#include "vavuzav/config/kind/WebSiteServerKindTools.hpp"

namespace {

namespace kind = vavuzav::config::kind;
using Key = vavuzav::config::setting::SettingKey;

TEST(PageServerKinds, Addresses) {
  testsupport::ScopedSettings settings{{
      {Key::ContactServerBase, "https://help.t"},
      {Key::NewsServerBase, "https://news.t"},
      {Key::WebSite, "https://www.t/"},
  }};
  // A custom address comes back exactly as given: no base is put before it and no "/faq/" after
  // it.
  EXPECT_EQ(kind::ContactServerKindTools::getPath(kind::ContactServerKind::Custom{"https://c.t/x"}), "https://c.t/x");
  EXPECT_EQ(kind::ContactServerKindTools::getPath(kind::ContactServerKind::Production{}), "https://help.t/faq/");
  EXPECT_EQ(kind::ContactServerKindTools::getPath(kind::ContactServerKind::PreTest{}), "https://help.t/sp/faq/");
  for (const kind::NewsServerKind& k : {kind::NewsServerKind(kind::NewsServerKind::Production{}),
                                        kind::NewsServerKind(kind::NewsServerKind::PreTest{})}) {
    // Both kinds give the same address, so a pre-test build shows the production news.
    EXPECT_EQ(kind::NewsServerKindTools::getPath(k), "https://news.t/news/");
  }
  for (const kind::WebSiteServerKind& k : {kind::WebSiteServerKind(kind::WebSiteServerKind::Production{}),
                                           kind::WebSiteServerKind(kind::WebSiteServerKind::PreTest{})}) {
    // The setting already ends in "/" and is returned unchanged.
    EXPECT_EQ(kind::WebSiteServerKindTools::getPath(k), "https://www.t/");
  }
}

TEST(PostingLinks, EncodeEachPartAsAUriComponent) {
  testsupport::ScopedSettings settings{{{Key::PostingIntentBase, "https://post.t"}}};
  // The "&" inside the address must become %26, or it would end the url parameter early. A space
  // becomes %20, not "+".
  EXPECT_EQ(kind::TwitterPostingKindTools::createUrl(kind::TwitterPostingKind::RealTwitter{}, "hi there",
                                                     "https://g.t/a?b=1&c=2", {"x", "y z"}),
            "https://post.t/intent/tweet?text=hi%20there&url=https%3A%2F%2Fg.t%2Fa%3Fb%3D1%26c%3D2&hashtags=x,y%20z");
  // Without hashtags the key stays, with an empty value.
  EXPECT_EQ(kind::TwitterPostingKindTools::createUrl(kind::TwitterPostingKind::Dummy{}, "t", "u", {}),
            "https://localhost/#text=t&url=u&hashtags=");
  // Hashtags are encoded one by one: a comma inside one is encoded, the
  // separators are not.
  EXPECT_EQ(kind::TwitterPostingKindTools::createUrl(kind::TwitterPostingKind::Dummy{}, "", "", {"a,b", "c"}),
            "https://localhost/#text=&url=&hashtags=a%2Cb,c");

  // Text is encoded byte by byte from UTF-8, so "é" gives two escapes, and "%" itself becomes %25.
  const std::vector<std::pair<std::string, std::string>> rows{
      {"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
      {"#$&+,/:;=?@[]", "%23%24%26%2B%2C%2F%3A%3B%3D%3F%40%5B%5D"},
      {"琉光", "%E7%90%89%E5%85%89"},
      {"é\n%", "%C3%A9%0A%25"},
  };
  for (const auto& [text, encoded] : rows) EXPECT_EQ(kind::TwitterPostingKindTools::encodeURIComponent(text), encoded);
}

}  // namespace
