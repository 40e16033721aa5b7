/*
 * Declares the payment table, keyed by string, and marks its row cells extern so that including
 * files share the single instantiation in the matching source file.
 */
#pragma once
// The store-product table: store product id -> row.
#include <string>

#include "vavuzav/common/data/payment/AndroidPaymentValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::payment {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.payment", AndroidPaymentTable, AndroidPaymentValues,
                      "/payment/android_payment", std::string);

}  // namespace vavuzav::common::data::payment

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::payment::AndroidPaymentValues);
