/*
 * Supplies the data that turns the shared routine-test screen into the sensitivity, repeatability
 * and eccentricity screens: one constant profile each, handed to the base class by an otherwise
 * empty constructor. The base declares its profile member as a reference, so these objects must
 * outlive the screens; namespace scope gives them that lifetime. The text tables do no work at run
 * time: they let Qt's translation tools find the shared texts under each screen's own context. A
 * shared text that is added or reworded has to be added or reworded here too, or that screen shows
 * it untranslated.
 */
#include "screens/workscreens/tests/SCR_RoutineTestWorkPresenters.h"

#include <QtGlobal>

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
// Type 2 belongs to application 30 and type 1 to application 31, so the types do not follow the
// application order; toLocalTestType() in the work presenter maps them the same way. Both
// selection pages are 143 because the base picks slot 1 for the sensitivity kind alone, and
// filling the second entry keeps the array valid for either index.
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
// The 0 after the selection pages means that key 37 has no page on this screen, so the pushed flag
// behind it carries no meaning. The initialisers are matched by position: a value left out would
// shift the following ones into the wrong fields, often without a type error, since most of them
// are plain integers.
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

// The shared texts as Repeatability translates them (the shared code marks them once).
[[maybe_unused]] constexpr const char* kRepeatabilityTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Tare point"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Place tare container"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Please empty weighing pan"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Zeroing..."),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Taring..."),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Test ongoing, please wait..."),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Weight out of zero range"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Weight out of tare range"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Adjust"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Test weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Cancel"),
};
// QT_TRANSLATE_NOOP3 expands to a source and comment pair, which is why these entries fill Marked
// objects while the table above holds plain strings. The comment is part of Qt's lookup key, so it
// must match the one used at run time letter for letter; a different one misses the translation.
[[maybe_unused]] constexpr SCR_RoutineTestWorkPresenter_C::Marked kRepeatabilityMarkedTexts[] = {
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "No suitable test weight available", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Prepare test weight and start", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Prepare test weights and start", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Place test weight", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Place test weights and confirm", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Remove test weight to proceed", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Empty weighing pan to show result", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Empty weighing pan and confirm to show result",
                       "Belsora"),
};

// The shared texts as Eccentricity translates them (the shared code marks them once).
[[maybe_unused]] constexpr const char* kEccentricityTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Please empty weighing pan"),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Zeroing..."),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Taring..."),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Test ongoing, please wait..."),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Weight out of zero range"),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Weight out of tare range"),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Adjust"),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Test weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Cancel"),
};
// This list is shorter than the repeatability one: the prompts to place and remove a test weight
// are not marked for this context here. Qt finds a text by context, source and comment together,
// so an entry in the repeatability table does not serve this screen.
[[maybe_unused]] constexpr SCR_RoutineTestWorkPresenter_C::Marked kEccentricityMarkedTexts[] = {
    QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "No suitable test weight available", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Prepare test weight and start", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Prepare test weights and start", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Empty weighing pan to show result", "Belsora"),
    QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Empty weighing pan and confirm to show result",
                       "Belsora"),
};
}  // namespace

// The page id comes from the caller and is not part of the profile, which names just the pages
// this screen opens. The base constructor receives the profile by reference, and no copy is made
// at this point.
SCR_SensitivityTestWorkPresenter_C::SCR_SensitivityTestWorkPresenter_C(int page)
    : SCR_RoutineTestWorkPresenter_C(page, kSensitivity) {}

SCR_RepeatabilityTestWorkPresenter_C::SCR_RepeatabilityTestWorkPresenter_C(int page)
    : SCR_RoutineTestWorkPresenter_C(page, kRepeatability) {}

SCR_EccentricityTestWorkPresenter_C::SCR_EccentricityTestWorkPresenter_C(int page)
    : SCR_RoutineTestWorkPresenter_C(page, kEccentricity) {}

}  // namespace HMI
