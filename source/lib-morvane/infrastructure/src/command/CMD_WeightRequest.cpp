#include "command/CMD_WeightRequest.h"

#include <cstring>
#include <string>

#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "common/UTL_Type.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {

using namespace SecurityCore;

constexpr Utilities::WP_UNIT_tUnit kUnknownUnit = 25;

bool Is(const char* word, const char* wanted) { return word != nullptr && std::strcmp(word, wanted) == 0; }

CMD_CommonCommandMngr_C* Manager() { return CMD_CommonCommandMngr_C::Instance(); }

struct ThresholdRecord {
  double value;
  char unit[8];
};

}  // namespace

bool CMD_WeightRequest_C::CanProcessCommand() {
  const int32_t state = WP_BalanceMngr_C::Instance()->GetBalanceOperatingState();
  if (state == 4) return false;
  if ((Is(m_commandName, "SI") || Is(m_commandName, "SIU")) && (state == 2 || state == 3 || state == 5)) return false;
  return true;
}

int CMD_WeightRequest_C::ReplyImmediate(bool definitionUnit, bool sium) {
  const int connection = m_connection.load();
  auto* manager = Manager();
  if (manager->IsSIDeferred()) {
    const auto request = sium ? CMD_REQUEST_SIUM : (definitionUnit ? CMD_REQUEST_SI : CMD_REQUEST_SIU);
    manager->SetWeightRequest(request, 0, connection, m_commandSet);
    return CMD_REPLY_NONE;
  }
  std::string line = "S I";
  if (!CMD_CommandMngr_C::Instance()->getLevelingStates()) {
    const Utilities::WP_WEIGHT_tWeight weight =
        CMD_CommonCommandMngr_C::CorrectedWeight(WP_WeightMngr_C::Instance()->CopyRawWeight());
    Utilities::WP_WEIGHT_tRoundedWeight rounded{};
    WP_WeightMngr_C::Instance()->ConvertToActualUnit(&weight, &rounded, definitionUnit ? 0 : 1, 1);
    rounded.status = weight.status;
    rounded.stable = WP_WeightMngr_C::IsWgtSigStable(&weight) ? 1 : 0;
    char text[24] = {};
    const unsigned length =
        sium ? WP_WeightMngr_C::GetKvelStrSIUM(&rounded, text, 20) : WP_WeightMngr_C::GetKvelStr(&rounded, text, 20);
    if (length > 0) line.assign(text, length < sizeof text ? length : sizeof text - 1);
  }
  CMD_CommonCommandMngr_C::SendReply(connection, line);
  return CMD_REPLY_NONE;
}

int CMD_WeightRequest_C::QueryData() {
  const int connection = m_connection.load();
  auto* manager = Manager();
  const int32_t dp = WP_WeighingUnit_I::GetDefinitionDP();
  const double k = dp == 0 ? 5 : (dp == 1 ? 10 : 100);
  const double base = WP_WeighingUnit_I::GetBaseResolution();
  if (Is(m_commandName, "S")) {
    manager->SetWeightRequest(CMD_REQUEST_S, 0, connection, m_commandSet);
  } else if (Is(m_commandName, "SU")) {
    manager->SetWeightRequest(CMD_REQUEST_SU, 0, connection, m_commandSet);
  } else if (Is(m_commandName, "SI") || Is(m_commandName, "SIU")) {
    const bool definition = Is(m_commandName, "SI");
    const int result = ReplyImmediate(definition, false);
    if (!manager->IsSIDeferred()) manager->SetWeightRequest(CMD_REQUEST_NONE, 0, connection, m_commandSet);
    return result;
  } else if (Is(m_commandName, "SIUM")) {
    return ReplyImmediate(false, true);
  } else if (Is(m_commandName, "SIR")) {
    manager->SetWeightRequest(CMD_REQUEST_SIR, 0, connection, m_commandSet);
  } else if (Is(m_commandName, "SIRU")) {
    manager->SetWeightRequest(CMD_REQUEST_SIRU, 0, connection, m_commandSet);
  } else if (Is(m_commandName, "SNR") || Is(m_commandName, "SNRU")) {
    manager->set_SNR_SNRU_PresetValue(connection, k * base);
    manager->SetWeightRequest(Is(m_commandName, "SNR") ? CMD_REQUEST_SNR : CMD_REQUEST_SNRU, 2, connection,
                              m_commandSet);
  } else if (Is(m_commandName, "SR") || Is(m_commandName, "SRU")) {
    manager->set_SR_SRU_PresetValue(true, connection, 30 * base);
    manager->SetWeightRequest(Is(m_commandName, "SR") ? CMD_REQUEST_SR : CMD_REQUEST_SRU, 2, connection, m_commandSet);
  } else if (Is(m_commandName, "SXIR")) {
    manager->SetWeightRequest(CMD_REQUEST_SXIR, 2, connection, m_commandSet);
  } else if (Is(m_commandName, "SUM")) {
    manager->SetWeightRequest(CMD_REQUEST_SUM, 2, connection, m_commandSet);
  } else if (Is(m_commandName, "UPD")) {
    manager->SetWeightRequest(CMD_REQUEST_UPD, 2, connection, m_commandSet);
    manager->ReplyCommandRequest_UPD(connection);
  } else if (Is(m_commandName, "ST")) {
    manager->SetWeightRequest(CMD_REQUEST_NONE, 0, connection, m_commandSet);
    manager->ReplyCommandRequest_ST(connection);
  } else {
    return CMD_REPLY_ES;
  }
  return CMD_REPLY_NONE;
}

int CMD_WeightRequest_C::WriteData() {
  const int connection = m_connection.load();
  auto* manager = Manager();
  const bool snr = Is(m_commandName, "SNR") || Is(m_commandName, "SNRU");
  const bool sr = Is(m_commandName, "SR") || Is(m_commandName, "SRU");
  if (snr || sr) {
    ThresholdRecord parsed{};
    if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{d;a6 1}", &parsed) != 0) return CMD_REPLY_L;
    parsed.unit[sizeof parsed.unit - 1] = '\0';
    const Utilities::WP_UNIT_tUnit unit = WP_WeighingUnit_I::ParseUnit(parsed.unit);
    if (unit == kUnknownUnit) return CMD_REPLY_L;
    // The value in the definition unit.
    const double grams = WP_WeightMngr_C::ConvertGramWeightFromUnitValue(parsed.value, unit);
    const double value = WP_WeightMngr_C::ConvertGramWeightToUnitValue(grams, WP_WeighingUnit_I::GetDefinitionUnit());
    double upper = 0;
    (void)WP_WeightMngr_C::GetWtRangeUpperLimit(upper, 0);
    if (value < WP_WeighingUnit_I::GetBaseResolution() || value > upper) return CMD_REPLY_L;
    if (snr) {
      manager->set_SNR_SNRU_PresetValue(connection, value);
      manager->SetWeightRequest(Is(m_commandName, "SNR") ? CMD_REQUEST_SNR : CMD_REQUEST_SNRU, 2, connection,
                                m_commandSet);
    } else {
      manager->set_SR_SRU_PresetValue(false, connection, value);
      manager->SetWeightRequest(Is(m_commandName, "SR") ? CMD_REQUEST_SR : CMD_REQUEST_SRU, 2, connection,
                                m_commandSet);
    }
    return CMD_REPLY_NONE;
  }
  if (Is(m_commandName, "UPD")) {
    double rate = 0;
    if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "d1000 0.1", &rate) != 0) return CMD_REPLY_L;
    if (rate > 20) rate = 20;
    manager->set_UPD_Divisor(connection, rate);
    manager->SetWeightRequest(CMD_REQUEST_UPD, 2, connection, m_commandSet);
    return CMD_REPLY_A;
  }
  if (Is(m_commandName, "ST")) {
    uint8_t flag = 0;
    if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k1 0", &flag) != 0) return CMD_REPLY_L;
    manager->set_Transfer_Function(connection, flag != 0);
    return CMD_REPLY_A;
  }
  return CMD_REPLY_L;
}

}  // namespace PlatformCore
