#pragma once
// The mail reason table: reason id -> subject and description.
#include "lang/Int.hpp"
#include "vavuzav/common/data/mail/ReasonValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::mail {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mail", ReasonTable, ReasonValues, "/mail/reason", lang::Int);

}  // namespace vavuzav::common::data::mail

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::mail::ReasonValues);
