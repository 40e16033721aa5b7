/*
 * Apart from the two floors, each function computes a double first and puts it on the six-decimal
 * grid last, so a last-bit difference shows only where it crosses a grid step.
 */
#include "vavuzav/common/math/MathFixed.hpp"

#include <cmath>

#include "vavuzav/common/math/CosSinKernels.hpp"
#include "vavuzav/common/math/FixedSqrtKernel.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::math {

double MathFixed::fixedFloat(double x) noexcept { return kernels::fixedCut(x); }

// For 2.99999999975 the three biases reach 3.00000000005 and give 3, where tolerantFloorReal gives
// 2.
double MathFixed::ffloor(double x) noexcept { return std::floor(((x + fixedValue) + kTolerance) + kTolerance); }

lang::Int MathFixed::floor(double x) noexcept { return lang::toInt(ffloor(x)); }

// The cut goes down, not toward zero: sin(1) gives 0.84147 but sin(-1) gives -0.841471.
double MathFixed::sin(double x) noexcept { return kernels::fixedCut(kernels::compatSin(x)); }
double MathFixed::cos(double x) noexcept { return kernels::fixedCut(kernels::compatCos(x)); }
double MathFixed::atan(double x) noexcept { return fixedFloat(MathCompat::atan(x)); }
double MathFixed::atan2(double y, double x) noexcept { return fixedFloat(MathCompat::atan2(y, x)); }
double MathFixed::exp(double x) noexcept { return fixedFloat(MathCompat::exp(x)); }
// fixedSqrt cuts its own result, so no second cut is applied.
double MathFixed::sqrt(double x) noexcept { return kernels::fixedSqrt(x); }

double MathFixed::tan(double x) noexcept { return fixedFloat(std::tan(x)); }
double MathFixed::asin(double x) noexcept { return fixedFloat(std::asin(x)); }
double MathFixed::acos(double x) noexcept { return fixedFloat(std::acos(x)); }
// NaN and the infinities pass through the cut: log(0) stays -infinity.
double MathFixed::log(double x) noexcept { return fixedFloat(std::log(x)); }
double MathFixed::pow(double x, double y) noexcept { return fixedFloat(std::pow(x, y)); }

}  // namespace vavuzav::common::math
