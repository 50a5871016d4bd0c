#include "screens/workscreens/tests/SCR_RoutineTestWorkPresenters.h"

#include "models/GUI_Models.h"

namespace HMI {

namespace {

using Kind = SCR_RoutineTestWorkPresenter_C::Kind;
using Profile = SCR_RoutineTestWorkPresenter_C::Profile;

// application, routine-test type, custom event, settings item, settings page, result
// page, selection pages, key 37's page (pushed), retry page, ongoing-test message, icon.
const Profile kSensitivity{Kind::Sensitivity,
                           "HMI::SCR_SensitivityTestWorkPresenter_C",
                           29,
                           0,
                           UpdateMessage_E_SensitivityTest,
                           61113,
                           115,
                           116,
                           {141, 142},
                           135,
                           true,
                           456,
                           13,
                           "weight_test_external_SE_header"};
const Profile kRepeatability{Kind::Repeatability,
                             "HMI::SCR_RepeatabilityTestWorkPresenter_C",
                             30,
                             2,
                             UpdateMessage_E_RepeatabilityTest,
                             61115,
                             120,
                             118,
                             {143, 143},
                             122,
                             false,
                             457,
                             14,
                             "weight_test_external_RP_header"};
const Profile kEccentricity{Kind::Eccentricity,
                            "HMI::SCR_EccentricityTestWorkPresenter_C",
                            31,
                            1,
                            UpdateMessage_E_EccentricityTest,
                            61114,
                            125,
                            123,
                            {144, 144},
                            0,
                            false,
                            458,
                            15,
                            "weight_test_external_EC_header"};

}  // namespace

SCR_SensitivityTestWorkPresenter_C::SCR_SensitivityTestWorkPresenter_C(int page)
    : SCR_RoutineTestWorkPresenter_C(page, kSensitivity) {}

SCR_RepeatabilityTestWorkPresenter_C::SCR_RepeatabilityTestWorkPresenter_C(int page)
    : SCR_RoutineTestWorkPresenter_C(page, kRepeatability) {}

SCR_EccentricityTestWorkPresenter_C::SCR_EccentricityTestWorkPresenter_C(int page)
    : SCR_RoutineTestWorkPresenter_C(page, kEccentricity) {}

}  // namespace HMI
