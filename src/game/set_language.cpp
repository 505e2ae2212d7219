#include "game/set_language.h"

#include "engine/core/log.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "localization/languages.h"
#include "localization/localizer.h"
#include "persistence/pd.h"

void game::SetLanguage(std::string _str) {
  if (!localization::FindLanguage(_str)) {
    engine::log::Warning("unknown language \"" + _str + "\", English instead");
    _str = localization::kDefaultLanguage;
  }
  // The code is saved only with its table, so the record, the texts and their
  // fonts never disagree.
  if (!Localizer::ParseXML(_str)) {
    if (!Localizer::KeyData().empty() || _str == localization::kDefaultLanguage) return;
    _str = localization::kDefaultLanguage;
    if (!Localizer::ParseXML(_str)) return;
  }
  pd::saveData().activeLanguage = _str;
  pd::save();
  Localizer::UpdateReferences();
  if (gv::core) gv::core->SetLocImages();
}
