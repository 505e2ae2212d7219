#include "services/ga.h"

#include "state/gv.h"
#include "persistence/pd.h"
#include "platform/services/analytics.h"

void GA::LogCustom(const std::string& name, float value) {
  if (pd::saveData().analyticsOn == 0 && !gv::testGA) return;
  if (value == -1) platform::analytics().DesignEvent(name);
  else platform::analytics().DesignEvent(name, value);
}
