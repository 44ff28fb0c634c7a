// libFuzzer target for the game's settings texts, in memory: window.ini and skin.ini values as
// Qt's settings files write them, and a skin's Testing.ini.
//
// Each input is taken as the bytes of such a file. Every value of the "Window" and "Skin"
// sections is decoded; a decoded value encoded again must decode to the same value, and text
// must stay valid UTF-8. The input is also read as a Testing.ini: the skin's sound prefix is
// either taken whole (when it can name files) or refused with a message, and the title is cut
// to its length.
//
// Built and run by scripts/fuzz-text.sh.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "IniFile.h"
#include "IniText.h"
#include "SettingsValues.h"
#include "SkinSettings.h"
#include "TextEncoding.h"
#include "Utf8Text.h"

#define FUZZ_INVARIANT_NAME "settings text"
#include "InvariantCheck.h"

namespace {

using namespace zorvani;

std::string Reencoded(const SettingsValue& value) {
  switch (value.kind) {
    case SettingsValue::Kind::Text:
      return EncodeSettingsText(value.text);
    case SettingsValue::Kind::Point:
      return EncodeSettingsPoint(value.first, value.second);
    case SettingsValue::Kind::Size:
      return EncodeSettingsSize(value.first, value.second);
    case SettingsValue::Kind::Other:
      break;
  }
  return {};
}

void CheckValue(std::string_view raw) {
  const SettingsValue value = DecodeSettingsValue(raw);
  if (value.kind == SettingsValue::Kind::Text) {
    CHECK(IsValidUtf8(value.text), "text of " + std::string(raw.substr(0, 80)) + " is not UTF-8");
  }
  if (value.kind == SettingsValue::Kind::Other) return;
  (void)value.Truth();
  const std::string encoded = Reencoded(value);
  const SettingsValue back = DecodeSettingsValue(IniValueAsWritten(encoded));
  CHECK(back.kind == value.kind && back.text == value.text && back.first == value.first &&
            back.second == value.second,
        "value " + std::string(raw.substr(0, 80)) + " written as " + encoded +
            " reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view data(reinterpret_cast<const char*>(bytes), size);
  const DecodedText decoded = DecodeText(data);
  for (const char* section : {"Window", "Skin"}) {
    for (const IniEntry& entry : IniTextSection(decoded.Text, section)) {
      CheckValue(CutText(entry.Value, kMaxIniValueLength));
    }
  }

  SkinSettings skin{"Zorvani", "Zorvani", {}};
  const IniSection settings = IniSection::FromText(decoded.Text, "Settings");
  ApplySkinSettings(settings, "/skin/Testing.ini", skin);
  const std::string root = settings.ReadString("SoundRoot", "Zorvani");
  CHECK(skin.SkinPrefix == (IsUsableSoundPrefix(root) ? root : std::string("Zorvani")),
        "SoundRoot taken as " + skin.SkinPrefix.substr(0, 80));
  CHECK(skin.Problem.empty() == IsUsableSoundPrefix(root), "a refused SoundRoot is not told");
  CHECK(CountCharacters(skin.GameTitle) <= kMaxGameTitleLength, "title " + skin.GameTitle);
  return 0;
}
