// The task identifiers of a new document, from the series identifications of the
// publish record.
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

bool PUB_XmlFormat_C::createTaskIdentifiersNode(Utilities::UTL_XmlDoc_C& doc,
                                                const PUB_SeriesIdentifications_ST* series,
                                                const uint16_t& components) {
  const PUB_XmlContext_ST& c = Context();
  if (c.m_isAddResultNode) return true;  // an existing document keeps its own
  Utilities::UTL_XmlNode_C root;
  if (!doc.GetRootNode(root)) {
    Fail("Get <root> node failed.", __func__, __LINE__);
    return false;
  }
  Utilities::UTL_XmlNode_C task;
  if (!root.GetNodeByName(task, "Task")) {
    Fail("Get <Task> node failed.", __func__, __LINE__);
    return false;
  }
  uint16_t count = 0;
  // The same source as the samples: the published list, else the stored series.
  if (!SeriesCount(count) || (c.m_appID == 61108 && components == 0)) {
    (void)task.RemoveNodebyName("TaskIdentifiers");
    return true;
  }
  bool any = false;
  if (series != nullptr)
    for (const PUB_SeriesIdentification_ST& entry : series->entries) any = any || entry.present != 0;
  if (any) {
    Utilities::UTL_XmlNode_C identifiers;
    if (!task.GetNodeByName(identifiers, "TaskIdentifiers")) {
      Fail("Get <TaskIdentifiers> node failed.", __func__, __LINE__);
      return false;
    }
    for (const PUB_SeriesIdentification_ST& entry : series->entries) {
      if (entry.present == 0) continue;
      if (!identifiers.BuildStringNodeWithSimpleAttribute("TaskIdentifier", Field(entry.value, sizeof entry.value),
                                                          "description",
                                                          Field(entry.description, sizeof entry.description))) {
        Fail("Create <TaskIdentifier> node failed.", __func__, __LINE__);
        return false;
      }
    }
  }
  Utilities::UTL_XmlNode_C identifiers;
  if (task.GetNodeByName(identifiers, "TaskIdentifiers") && identifiers.GetCountByName("TaskIdentifier") == 0)
    (void)task.RemoveNodebyName("TaskIdentifiers");
  return true;
}

}  // namespace BalanceBusiness
