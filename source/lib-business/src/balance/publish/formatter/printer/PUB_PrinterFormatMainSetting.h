/*
 * Declares the static functions that build one printout as a list of text lines. The Format
 * functions take the caller's list by reference, while the get, build and convert helpers turn a
 * single stored value or table entry into its text or number, handed back as the return value or
 * through a reference parameter. Apart from constants the class holds no data, so what one
 * function needs from another travels through the parameters. The weight and profile helpers work
 * on an array the caller passes as a bare pointer, together with an index into it.
 */
#pragma once
// The system settings printout (publish type 1): header, weighing quality, publishing,
// date, time and language, screen, Glimbar and sound, general, interfaces, devices and
// services. Every section reads its settings through the access interfaces when it
// runs. Stateless; runs on the printer worker's thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/export/PUB_ExportWriters.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_SettingAccess.h"

// A forward declaration is enough here, since QString is only named as a return type and behind
// references. Code that calls these functions has to include the real QString header.
class QString;

namespace BalanceBusiness {

class PUB_PrinterFormatMainSetting_C {
 public:
  using Lines = PUB_PrinterFormatter_C::Lines;
  // The CFG_Test_Weight_ST and CFG_Tolerance_Profile_ST pointers in the declarations below come
  // without a length, so nothing in a signature limits the index passed with them.
  static constexpr size_t kTestWeights = 10;
  static constexpr size_t kProfiles = 3;

  // Keeps a number together with a copy of the weight, so the number stays with its weight when a
  // list of these is reordered.
  struct TestWeightWithIndex_ST {
    int32_t index{0};
    CFG_Test_Weight_ST weight{};
  };

  // Frame, date, time and language, general, screen.
  static void FormatMainSetting(Lines& lines);
  static void Format_Balance_Settings(Lines& lines);
  static void Format_Main_Setting_Header(Lines& lines);
  static void Format_Date_Time_Language_Settings(Lines& lines);
  static void Format_General_Settings(Lines& lines);
  static void Format_Screen_Glimbar_Sound_Settings(Lines& lines);
  static QString getLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E language);
  static QString getDateFormatString(BalanceInterface::DateFormat_E format);
  static QString getTimeFormatString(BalanceInterface::TimeFormat_E format);
  static QString getAutoZero(uint8_t flag);

  // Weighing quality.
  static void Format_Weighing_Quality_Settings(Lines& lines);
  // False when a unit past the table ended the output early.
  static bool Format_Weighing_Quality_Settings_Simple_Combined(Lines& lines, const CFG_Test_Weight_ST* weights,
                                                               bool single);
  // The result replaces or fills the list passed in. Its elements hold the weights by value, so
  // they stay valid after the source array is gone.
  static void getSortedTestWeightList(std::vector<TestWeightWithIndex_ST>& list, const CFG_Test_Weight_ST* weights);
  // Returns an int and not a bool. Handed to std::sort as it stands, both a negative and a
  // positive result would count as "less", so a sort needs a wrapper that tests the sign.
  static int compareTestWeight(const CFG_Test_Weight_ST& a, const CFG_Test_Weight_ST& b);
  static int getValidTestWeightNumber(const CFG_Test_Weight_ST* weights);
  static void getSimpleNominalWeight(uint32_t index, std::string& text, const CFG_Test_Weight_ST* weights);
  static void getCombinedNominalWeight(uint32_t index, std::string& text, const CFG_Test_Weight_ST* weights);
  static uint32_t getCombinedNominalUnit(uint32_t index, const CFG_Test_Weight_ST* weights);
  static uint16_t getCombinedSimpleWeightList(uint32_t index, const CFG_Test_Weight_ST* weights);
  static void getTagName(uint32_t index, std::string& text, const CFG_Tolerance_Profile_ST* profiles);
  static int32_t getTagColor(uint32_t index, const CFG_Tolerance_Profile_ST* profiles);
  static uint32_t getSmallestNetWeightUnit(uint32_t index, const CFG_Tolerance_Profile_ST* profiles);
  static void getSmallestNetWeightValue(uint32_t index, std::string& text, const CFG_Tolerance_Profile_ST* profiles);
  static QString buildTagColorString(BAL_Tolerance_Profile_Color_E color);
  static QString buildTagString(bool on, const std::string& name, BAL_Tolerance_Profile_Color_E color);
  static QString getWeighingMode(uint8_t mode);
  static QString getEnvironment(uint8_t environment);
  static QString getValueRelease(uint8_t release);
  static QString getReadability(uint16_t digits);
  static QString convertTestWeightClassToString(int32_t weightClass);
  static std::string formatDateString(const Utilities::SYS_Date_ST& date);

  // Interfaces, devices and services.
  static void Format_Interface_Settings(Lines& lines);
  static void Format_Devices_Printers_Settings(Lines& lines);
  static void Format_Printers_Settings(Lines& lines, const std::vector<CFG_DeviceInfo_ST>& list, unsigned index);
  static void Format_Services_Settings(Lines& lines);
  // Two texts come back through the parameters, so the caller needs a QString for each of them.
  static void getDropToCursor(QString& state, QString& connection);
  static QString getDevicesName(CFG_DeviceType_E type);
  static QString getDeviceInterfaceName(CFG_DeviceInterfaceType_E type);
  static QString getPrinterModel(int32_t model);
  static QString getBaudrateStr(int32_t baudrate);
  static QString getBitParityStr(int32_t bitsParity);
  static QString getDataflowStr(int32_t dataflow);
  static QString getStopBitStr(int32_t stopBit);
  static QString getLineEnd(int32_t lineEnd);
  static QString getCommandSetStr(ServicesCommandSet_E set);
  static unsigned getIndexFromDeviceType(CFG_DeviceType_E type, const BALTypes& devices);

  // Publishing.
  static void Format_Publishing_Settings(Lines& lines);
  static QString getPrinterTypeName();
  static QString getPublishFileTypeName(BAL_PublishFileType_E type);
  static QString getPublishFieldDelimiterName(BAL_PublishFieldDelimiterType_E delimiter);
  static QString getPublishEndOfCharacterName(BAL_PublishEndCharacterType_E end);
  static QString getPublishTransferServiceName(BAL_PublishTransferServiceType_E service);

  PUB_PrinterFormatMainSetting_C() = delete;
};

}  // namespace BalanceBusiness
