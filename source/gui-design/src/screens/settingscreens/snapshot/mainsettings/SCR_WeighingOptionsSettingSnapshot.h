#pragma once
// The snapshot of the weighing options (settings area 4): the catalogue of ten test
// weights (user data 60031), the three weighing profiles (60032), the calibration
// reminder (60122), the calibration-expired action (60124), the levelling restriction
// (60123) and the service reminder (60120). Entries are held as stored, so the bytes no
// accessor touches are written back unchanged; texts are kept within their fields, cut
// only at a character boundary. A test-weight index outside 0 to 9 or a profile index
// outside 0 to 2 is refused with a warning: a setter changes nothing, a getter answers
// its default. A commit writes the test weights in an order the store takes (no entry
// takes a name another stored entry still holds) and fails, keeping the edits, when
// two entries in use bear one name or when the store refuses any write; parts that
// could not be read are never written. GUI thread only, as the snapshot manager that
// owns it; no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/system/core/SYS_SettingsRecords.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.h"
#include "system/SYS_Clock.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {
struct CFG_Tolerance_Profile_ST;
enum BAL_Tolerance_Profile_Color_E : int32_t;
}  // namespace BalanceBusiness

namespace Utilities {
enum WP_WEIGHT_SYSTEM_CLASS : int32_t;
}  // namespace Utilities

namespace HMI {

class SCR_WeighingOptionsSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kTestWeightItem = 60031;
  static constexpr uint16_t kProfileItem = 60032;
  static constexpr uint16_t kServiceReminderItem = 60120;
  static constexpr uint16_t kCalibrationReminderItem = 60122;
  static constexpr uint16_t kLevelingItem = 60123;
  static constexpr uint16_t kCalibrationExpiredItem = 60124;
  static constexpr int kTestWeights = TestWeightList::kCount;
  static constexpr int kProfiles = 3;
  using TestWeight = BalanceBusiness::CFG_Test_Weight_ST;
  using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
  using Leveling = BalanceBusiness::CFG_LevelingRestrictions_ST;
  using TagColor = BalanceBusiness::BAL_Tolerance_Profile_Color_E;
  using Unit = Utilities::WP_UNIT_tUnit;
  using WeightClass = Utilities::WP_WEIGHT_SYSTEM_CLASS;
  using Date = Utilities::SYS_Date_ST;
  using TestWeightWithIndex_ST = HMI::TestWeightWithIndex_ST;

  SCR_WeighingOptionsSettingSnapshot_C();
  ~SCR_WeighingOptionsSettingSnapshot_C() override;

  void loadSnapshot() override;
  // 2 after a copy of source; 1 after a read of the business layer, -1 when a part of
  // it could not be read (that part is then never written) or for a source of another
  // class.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Writes the changed parts: the test weights, each changed profile, then the
  // calibration reminder, the calibration-expired action, the levelling restriction
  // and the service reminder. Every write is tried; non-zero when all were taken,
  // 0 when any was refused or two test weights in use bear one name (then nothing is
  // written).
  int applySnapshot() override;
  // Takes over everything but the zero-drift availability, change flags included.
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  // ---- Test-weight catalogue ----
  // The first inactive entry, 10 when all are active.
  int getFreeTestWeight() const;
  int getValidTestWeightNumber() const;
  int getValidSimpleWeightNumber() const;
  // Active combined weights whose combined nominal weight is not empty.
  int getValidCombineWeightNumber() const;
  // 0 when the stored index is not below 10.
  int getCurrentTestWeightIndex() const;
  void setCurrentTestWeightIndex(int index);
  const TestWeight* getTestWeightData(int i) const;
  bool isTestWeightActivated(int i) const;
  // A combined weight without a combined nominal weight keeps its state.
  void setTestWeightActivated(int i, bool active);
  bool getIsSimple(int i) const;
  void setIsSimple(int i, bool simple);
  // False, with conflict the first other active entry of exactly that name (10
  // otherwise), when the name is taken.
  bool checkNameIsUnique(int i, const std::string& name, int& conflict) const;

  // At most 88 bytes; longer texts are refused, the same text changes nothing.
  void getSimpleTestWeightName(int i, std::string& name) const;
  void setSimpleTestWeightName(int i, const std::string& name);
  void getSimpleTestWeightId(int i, std::string& id) const;
  void setSimpleTestWeightId(int i, const std::string& id);
  void getSimpleTestWeightSetId(int i, std::string& id) const;
  void setSimpleTestWeightSetId(int i, const std::string& id);
  // At most 15 bytes; a longer text is refused, the same text changes nothing.
  void getSimpleNominalWeight(int i, std::string& weight) const;
  void getSimpleNominalWeight(int i, double& weight) const;
  void setSimpleNominalWeight(int i, const std::string& weight);
  // At most 15 bytes; a longer text is refused.
  void getSimpleActualWeight(int i, std::string& weight) const;
  void setSimpleActualWeight(int i, const std::string& weight);
  Unit getSimpleNominalUnit(int i) const;
  void setSimpleNominalUnit(int i, Unit unit);
  Unit getSimpleActualUnit(int i) const;
  void setSimpleActualUnit(int i, Unit unit);
  WeightClass getSimpleWeightClass(int i) const;
  void setSimpleWeightClass(int i, WeightClass weightClass);
  bool getSimpleCalibrationDateOnOff(int i) const;
  void setSimpleCalibrationDateOnOff(int i, bool on);
  // Today one year ahead while none is stored.
  void getSimpleCalibrationDate(int i, Date& date) const;
  void setSimpleCalibrationDate(int i, Date date);

  // At most 88 bytes; a longer name is refused.
  void getCombinedTestWeightName(int i, std::string& name) const;
  void setCombinedTestWeightName(int i, const std::string& name);
  // The first 15 bytes are kept; the same text changes nothing.
  void getCombinedNominalWeight(int i, std::string& weight) const;
  void getCombinedNominalWeight(int i, double& weight) const;
  void setCombinedNominalWeight(int i, const std::string& weight);
  void getCombinedActualWeight(int i, std::string& weight) const;
  void setCombinedActualWeight(int i, const std::string& weight);
  Unit getCombinedNominalUnit(int i) const;
  void setCombinedNominalUnit(int i, Unit unit);
  WeightClass getCombinedWeightClass(int i) const;
  void setCombinedWeightClass(int i, WeightClass weightClass);
  // Bit n: entry n is a member (bits 10 to 15 are kept but name nothing).
  unsigned short getCombinedSimpleWeightList(int i) const;
  void setCombinedSimpleWeightList(int i, unsigned short mask);

  // Empties the entry; it stays unmarked until another change.
  void reset(int i);
  void getSortedTestWeightList(std::vector<TestWeightWithIndex_ST>& list) const;
  int getSelectedNominalWeightMaxResolution(const unsigned short& mask) const;
  std::string normalizeCombinedNominalWeight(const double& value, const int& decimals) const;
  void updateSeclectedActualWeight(const unsigned short& mask, std::string& weight) const;
  static int compareTestWeight(const TestWeight& a, const TestWeight& b);

  // ---- Weighing profiles ----
  int getValidWeighingProfileNumber() const;
  const Profile* getWeighingProfileData(int k) const;
  bool isWeighingProfileActivated(int k) const;
  void setWeighingProfileActivated(int k, bool active);
  // At most 88 bytes; a longer name is refused.
  void getProfileName(int k, std::string& name) const;
  void setProfileName(int k, const std::string& name);
  unsigned short getReadability(int k) const;
  void setReadability(int k, unsigned short readability);
  TagColor getTagColor(int k) const;
  void setTagColor(int k, TagColor color);
  // The first 13 bytes are kept.
  void getTagName(int k, std::string& name) const;
  void setTagName(int k, const std::string& name);
  bool isTagOn(int k) const;
  void setTagOnOffState(int k, bool on);
  unsigned char getWeighingMode(int k) const;
  void setWeighingMode(int k, unsigned char mode);
  unsigned char getEnvironmentMode(int k) const;
  void setEnvironmentMode(int k, unsigned char mode);
  unsigned char getValueReleaseMode(int k) const;
  void setValueReleaseMode(int k, unsigned char mode);
  bool getZeroDriftCompensation(int k) const;
  void setZeroDriftCompensation(int k, bool on);
  bool isWeighingProfileZeroDriftCompensationEnabled() const;
  bool isSmallestNetWeightOn(int k) const;
  void setSmallestNetWeightOn(int k, bool on);
  // At most 19 bytes; a longer text is refused.
  void getSmallestNetWeightValue(int k, std::string& value) const;
  void setSmallestNetWeightValue(int k, const std::string& value);
  Unit getSmallestNetWeightUnit(int k) const;
  // Units above 31 are refused; another unit empties the smallest net weight.
  void setSmallestNetWeightUnit(int k, Unit unit);
  bool isWeighingProfileCalibrationOnOff(int k) const;
  void setWeighingProfileCalibrationOnOff(int k, bool on);
  // At most 128 bytes; a longer ID is refused.
  void getWeighingProfileCalibrationID(int k, std::string& id) const;
  void setWeighingProfileCalibrationID(int k, const std::string& id);
  // Today while none is stored.
  void getWeighingProfileCalibrationDate(int k, Date& date) const;
  void setWeighingProfileCalibrationDate(int k, const Date& date);
  // Today one year ahead while none is stored.
  void getWeighingProfileNextCalibrationDate(int k, Date& date) const;
  void setWeighingProfileNextCalibrationDate(int k, const Date& date);
  bool isWeighingProfile1Modified() const;
  bool isWeighingProfile2Modified() const;
  bool isWeighingProfile3Modified() const;

  // ---- Reminders and levelling ----
  bool getCalibrationReminderOnOff() const;
  void setCalibrationReminderOnOff(bool on);
  bool getCalibrationExpiredOnOff() const;
  void setCalibrationExpiredOnOff(bool on);
  bool getServiceReminderOnOff() const;
  void setServiceReminderOnOff(bool on);
  Leveling getLevelingRestrictionsOption() const;
  void setLevelingRestrictionsOption(const Leveling& option);

 private:
  struct Data;

  bool weightIndexOk(int i, const char* warning, int line) const;
  bool profileIndexOk(int k, int line) const;
  TestWeight& weight(int i);
  const TestWeight& weight(int i) const;
  void weightChanged();
  void profileChanged(int k);
  // Refused, with oversize and the size the text needs, when it does not fit the field
  // with its terminator; changes nothing for the same text unless always.
  void setWeightText(char* field, size_t width, const std::string& text, const char* oversize, bool always);
  // What fits of the text, cut at a character boundary; the same text changes nothing.
  void cutWeightText(char* field, size_t width, const std::string& text);
  std::string profileText(int k, size_t at, size_t width) const;
  // Without oversize the text is cut to fit; with it, a text that does not fit is refused.
  void setProfileText(int k, size_t at, size_t width, const std::string& text, const char* oversize);
  template <typename T>
  T profileField(int k, size_t at, T fallback) const;
  template <typename T>
  void setProfileField(int k, size_t at, T value);
  // Today, from the time manager; one year ahead when asked (29 February gives 28).
  Date today(bool yearAhead) const;
  bool writeTestWeights();

  std::unique_ptr<Data> m_data;
};

}  // namespace HMI
