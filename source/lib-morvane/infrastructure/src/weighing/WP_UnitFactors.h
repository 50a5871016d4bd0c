#pragma once
// How many of each standard weighing unit 0 to 21 make one gram, one table for the whole
// program (the weighing unit's conversions and the screens that compare weights in
// different units).

#include "weighing/WP_WeighingTypes.h"

namespace Utilities {

inline constexpr double WP_UNIT_FACTORS[WP_UNIT_COUNT_STANDARD] = {1.0,
                                                                   0.001,
                                                                   1e-06,
                                                                   1000.0,
                                                                   1000000.0,
                                                                   5.0,
                                                                   0.00980655,
                                                                   0.00220462262184878,
                                                                   0.0352739619495804,
                                                                   0.032150746568628,
                                                                   15.4323583529414,
                                                                   0.64301493137256,
                                                                   0.266666666666667,
                                                                   0.217,
                                                                   0.0267172513291833,
                                                                   0.0264554714621853,
                                                                   0.0266666666666667,
                                                                   0.0612395,
                                                                   0.0857353241830079,
                                                                   0.0659630606860158,
                                                                   0.0352739619495804,
                                                                   1.10231131092439e-06};

}  // namespace Utilities
