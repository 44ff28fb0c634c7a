#pragma once
// The sponsor's cartridge special: the built-in table of inkjet printers, the match of the
// default printer's name against it, and the sponsor's page and price it leads to.

#include <QString>
#include <array>
#include <string_view>

namespace zorvani {

// The sponsor's web site, with its trailing "/"; every sponsor page is this plus a page name.
inline constexpr std::string_view kSponsorSite = "https://www.inkfern.example/";

// A row of the table. A model row has a match text (the models sharing a cartridge, as their
// maker writes them), the model name (the first of them) and the cartridge's price. A maker row
// has the maker's word as its text and the maker's page on the sponsor's site.
struct CartridgeRow {
  std::string_view Text;
  std::string_view ModelName;  // model rows only
  std::string_view Price;      // model rows only
  std::string_view MakerPage;  // maker rows only

  bool IsMakerRow() const { return !MakerPage.empty(); }
};

inline constexpr int kCartridgeRows = 93;

// The table, searched from the top: 82 model rows in maker groups, then 11 maker rows.
const std::array<CartridgeRow, kCartridgeRows>& CartridgeTable();

// SponsorSite + `page`.
QString SponsorPage(const QString& page);

// True when every word of the printer's name occurs in the row's text. The name is trimmed,
// lower-cased and its dashes and underscores become blanks; each word but the last keeps its
// trailing blank, and a last word of one character is dropped. The text is the row's, trimmed and
// followed by " printer fax copier", lower-cased, its dashes kept. A name without words matches
// every row; only the first ten words of a longer name are looked at.
bool PrinterNameMatches(const QString& printerName, const QString& rowText);

// The page of a model: SponsorSite + the model name in lower case, trimmed, blanks as "_",
// + ".html". Sets `SpecialPrice` to `price`.
QString SetCartridgeSpecial(const QString& modelName, const QString& price, QString& SpecialPrice);

// The page for the first row the printer's name matches, and its price in `SpecialPrice`
// ("Save 40-80%" for a maker row or when nothing matches, then the page is SponsorSite +
// "index.html").
QString FindCartridgeSpecial(const QString& printerName, QString& SpecialPrice);

}  // namespace zorvani
