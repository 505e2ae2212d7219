/*
 * Both accessors go through the txt pointer, which Util::MakeText fills in, and cope with it being
 * null.
 */
#include "ui/display/txt.h"

#include "engine/core/log.h"

std::string Txt::text() const { return txt ? txt->text : "TXT WAS NULL"; }

void Txt::text(const std::string& value) {
  if (!txt) {
    engine::log::Debug("SET TEXT BUT WAS NULL");
    return;
  }
  txt->text = value;
}

void Txt::SetStroke(const std::string&, double, double) {}
