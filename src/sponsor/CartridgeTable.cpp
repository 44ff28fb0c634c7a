/*
 * Maps a printer name to a sponsor page and a price text. FindCartridgeSpecial walks the fixed
 * table in order and tests each row's text with PrinterNameMatches. The first hit decides the
 * outcome: a maker row gives its own page, and a model row gives a page built from its model name
 * by SetCartridgeSpecial, which also sets the price. When no row matches, the index page is
 * returned. SpecialPrice is an out-parameter that is written on every path, starting from a
 * general savings text.
 */
#include "CartridgeTable.h"

#include <QStringList>

namespace zorvani {

namespace {

// A model row leaves the page empty, because FindCartridgeSpecial builds that page from the model
// name.
constexpr CartridgeRow Model(std::string_view text, std::string_view model,
                             std::string_view price) {
  return {text, model, price, {}};
}

// A maker row has no model name or price; its page is given directly and used as it stands.
constexpr CartridgeRow Maker(std::string_view word, std::string_view page) {
  return {word, {}, {}, page};
}

// The order matters: the first row whose text holds every word of the name wins, so a bare
// maker name lands on that maker's first model, and the maker rows only catch names that no
// model row holds.
constexpr std::array<CartridgeRow, kCartridgeRows> kTable{{
    // Epson, rows 1-20.
    Model("Epson Stylus Color 440/460/640/660/670", "Epson Stylus Color 440", "$7.95"),
    Model("Epson Stylus Color 400/500", "Epson Stylus Color 400", "$7.95"),
    Model("Epson Stylus Color 600/800/850/1520", "Epson Stylus Color 600", "$7.95"),
    Model("Epson Stylus Color 300", "Epson Stylus Color 300", "$10.95"),
    Model("Epson Stylus Color II/IIs", "Epson Stylus Color II", "$9.95"),
    Model("Epson Stylus Color 3000/Stylus Pro 5000", "Epson Stylus Color 3000", "$9.95"),
    Model("Epson Stylus Color 480/580/C20/C40", "Epson Stylus Color 480", "$7.95"),
    Model("Epson Stylus Color 740/740i/760/860/1160", "Epson Stylus Color 740", "$7.95"),
    Model("Epson Stylus Color 900/980", "Epson Stylus Color 900", "$7.95"),
    Model("Epson Stylus Color 680/777/777i", "Epson Stylus Color 680", "$7.95"),
    Model("Epson Stylus Photo 700/710/720/750/EX", "Epson Stylus Photo 700", "$7.95"),
    Model("Epson Stylus Photo 870/875DC/1270", "Epson Stylus Photo 870", "$7.95"),
    Model("Epson Stylus Photo 780/790/810/820/890/1280", "Epson Stylus Photo 780", "$7.95"),
    Model("Epson Stylus Photo 2000P", "Epson Stylus Photo 2000P", "$9.95"),
    Model("Epson Stylus Color/Stylus Pro/Pro XL/Pro XL Plus", "Epson Stylus Color", "$7.95"),
    Model("Epson Stylus 800/800+/1000", "Epson Stylus 800", "$5.95"),
    Model("Epson Stylus C41/C42/C43", "Epson Stylus C41", "$7.95"),
    Model("Epson Stylus C60/C61/C62", "Epson Stylus C60", "$7.95"),
    Model("Epson Stylus C80/C82", "Epson Stylus C80", "$7.95"),
    Model("Epson Stylus Scan 2000/2500", "Epson Stylus Scan 2000", "$7.95"),
    // Canon, rows 21-34. Their model numbers keep the maker's dash ("BJC-4000").
    Model("Canon BJC-4000 series", "Canon BJC-4000", "$5.95"),
    Model("Canon BJC-2000/2100/4100/4200/4300/4400", "Canon BJC-2000", "$5.95"),
    Model("Canon BJC-5000/5100", "Canon BJC-5000", "$6.95"),
    Model("Canon BJC-6000/6100/6200/S400/S450", "Canon BJC-6000", "$6.95"),
    Model("Canon BJC-7000/7004/7100", "Canon BJC-7000", "$9.95"),
    Model("Canon BJC-35, 50, 70, 80, BJ-30", "Canon BJC-35", "$5.95"),
    Model("Canon BJC-8200/S800/S820/S900", "Canon BJC-8200", "$9.95"),
    Model("Canon BJC-600/610/620", "Canon BJC-600", "$6.95"),
    Model("Canon BJC-210/240/250/255", "Canon BJC-210", "$5.95"),
    Model("Canon BJ-200/230/330", "Canon BJ-200", "$5.95"),
    Model("Canon BJ-10e/10ex/10sx", "Canon BJ-10e", "$5.95"),
    Model("Canon S300/S330/i320", "Canon S300", "$6.95"),
    Model("Canon MultiPASS C20/C30/C50/C70/C80", "Canon MultiPASS C20", "$5.95"),
    Model("Canon i550/i850/S530D/S750", "Canon i550", "$12.95"),
    // HP, rows 35-64.
    Model("HP Deskjet 710C/712C/720C/722C/810C/812C/880C/895C", "HP Deskjet 710C", "$12.95"),
    Model("HP Deskjet 840C/843C/845C", "HP Deskjet 840C", "$12.95"),
    Model("HP Deskjet 930C/932C/940C/950C/952C/959C/970C/990C", "HP Deskjet 930C", "$12.95"),
    Model("HP Deskjet 1120C/1220C", "HP Deskjet 1120C", "$12.95"),
    Model("HP Deskjet 3810/3816/3820/3822", "HP Deskjet 3810", "$12.95"),
    Model("HP Deskjet 5550/5650/5850", "HP Deskjet 5550", "$12.95"),
    Model("HP Deskjet 500/510/520/550C/560C", "HP Deskjet 500", "$12.95"),
    Model("HP Deskjet 400/420C", "HP Deskjet 400", "$12.95"),
    Model("HP Deskjet 310/320/340", "HP Deskjet 310", "$12.95"),
    Model("HP Deskjet 850C/855C/870C/890C/1000C", "HP Deskjet 850C", "$12.95"),
    Model("HP Deskjet 820Cse/820Cxi", "HP Deskjet 820Cse", "$12.95"),
    Model("HP Deskjet 2000C/2500C", "HP Deskjet 2000C", "$12.95"),
    Model("HP Photosmart 1000/1100/1115/1215/1218/1315", "HP Photosmart 1000", "$12.95"),
    Model("HP Photosmart 7150/7350/7550", "HP Photosmart 7150", "$12.95"),
    Model("HP Officejet 500/570/580/590", "HP Officejet 500", "$12.95"),
    Model("HP Deskjet 600 series", "HP Deskjet 600", "$12.95"),
    Model("HP Deskjet 610C/640C/656C/690C/693C/697C", "HP Deskjet 610C", "$12.95"),
    Model("HP Deskjet 660C/670C/680C/682C/694C", "HP Deskjet 660C", "$12.95"),
    Model("HP Deskjet 1600C/1600CM", "HP Deskjet 1600C", "$12.95"),
    Model("HP Officejet 600/610/625/635", "HP Officejet 600", "$12.95"),
    Model("HP Officejet G55/G85/G95", "HP Officejet G55", "$12.95"),
    Model("HP Officejet K60/K80", "HP Officejet K60", "$12.95"),
    Model("HP Officejet 5105/5110/V40", "HP Officejet 5105", "$12.95"),
    Model("HP Officejet Pro 1150C/1170C/1175C", "HP Officejet Pro 1150C", "$12.95"),
    Model("HP PSC 500/750/950", "HP PSC 500", "$12.95"),
    Model("HP PSC 2110/2175/2210", "HP PSC 2110", "$12.95"),
    Model("HP Fax 900/910/920/1220", "HP Fax 900", "$12.95"),
    Model("HP DesignJet 230/250C/330/350C/430/450C", "HP DesignJet 230", "$12.95"),
    Model("HP Copyjet/Copyjet M", "HP Copyjet", "$12.95"),
    Model("HP Color Copier 110/120/140/150/170/180/190/210", "HP Color Copier 110", "$12.95"),
    // Lexmark, rows 65-70.
    Model("Lexmark ColorJet Z11/Z12/Z22/Z31/Z32/Z42/Z51/Z52", "Lexmark ColorJet Z11", "$12.95"),
    Model("Lexmark Z23/Z25/Z33/Z35/X75/X83", "Lexmark Z23", "$12.95"),
    Model("Lexmark Z600/Z601/Z602/Z603/Z605/Z700/P700", "Lexmark Z600", "$12.95"),
    Model("Lexmark 3200/5000/5700/7000/7200", "Lexmark 3200", "$12.95"),
    Model("Lexmark Optra Color 40/45, 1000/1020/1100", "Lexmark Optra Color 40", "$12.95"),
    Model("Lexmark ExecJet IIc/4076 IIc", "Lexmark ExecJet IIc", "$12.95"),
    // Apple, rows 71-76.
    Model("Apple StyleWriter/StyleWriter II", "Apple StyleWriter", "$5.95"),
    Model("Apple StyleWriter 1200", "Apple StyleWriter 1200", "$5.95"),
    Model("Apple Color StyleWriter 2200", "Apple Color StyleWriter 2200", "$6.95"),
    Model("Apple Color StyleWriter 2400/2500", "Apple Color StyleWriter 2400", "$9.95"),
    Model("Apple Color StyleWriter 4100/4500", "Apple Color StyleWriter 4100", "$9.95"),
    Model("Apple Color StyleWriter 6500", "Apple Color StyleWriter 6500", "$10.95"),
    // Brother, row 77; IBM, rows 78-79; Panasonic, row 80; Xerox, rows 81-82.
    Model("Brother 770/HJ770", "Brother 770", "$6.95"),
    Model("IBM ExecJet 4072", "IBM ExecJet 4072", "$9.95"),
    Model("IBM Color Jetprinter PS 4079", "IBM Color Jetprinter PS 4079", "$12.95"),
    Model("Panasonic KX-P6100/KX-P6150/KX-P6500", "Panasonic KX-P6100", "$6.95"),
    Model("Xerox Document WorkCentre 450C/470CX/480CX", "Xerox Document WorkCentre 450C", "$9.95"),
    Model("Xerox Homecenter XJ4C/XJ6C/C6/C8/DWC 450C", "Xerox Homecenter XJ4C", "$6.95"),
    // The makers, rows 83-93.
    Maker("Epson", "epson.html"),
    Maker("Canon", "canon.html"),
    Maker("Hewlett-Packard", "hp.html"),
    Maker("Hewlett Packard", "hp.html"),
    Maker("HP", "hp.html"),
    Maker("Lexmark", "lexmark.html"),
    Maker("Brother", "brother.html"),
    Maker("Apple", "apple.html"),
    Maker("Xerox", "xerox.html"),
    Maker("Panasonic", "panasonic.html"),
    Maker("IBM", "ibm.html"),
}};

// At most ten words are taken from a printer name; words after the tenth take no part in matching.
constexpr int kMaxNameWords = 10;
// The price text left in place whenever no model row decides the result, which covers both a maker
// row and no match at all.
const QString kNoModelPrice = QStringLiteral("Save 40-80%");

QString FromView(std::string_view text) {
  // The length is passed explicitly, because a string_view need not end in a zero.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Blanks in the sense of trimming: spaces and control characters.
QString TrimBlanks(const QString& text) {
  // Every character at or below U+0020 counts as blank, so tabs and newlines are trimmed along
  // with spaces: "\tAbc 400 \n" gives "Abc 400".
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] <= QChar(u' ')) ++first;
  while (last > first && text[last - 1] <= QChar(u' ')) --last;
  // For text that is all blank, first meets last and the result is empty.
  return text.mid(first, last - first);
}

}  // namespace

// A reference to the single constant table, which lives for the whole run.
const std::array<CartridgeRow, kCartridgeRows>& CartridgeTable() {
  return kTable;
}

QString SponsorPage(const QString& page) {
  // Plain concatenation with no separator added between the site and the page.
  return FromView(kSponsorSite) + page;
}

bool PrinterNameMatches(const QString& printerName, const QString& rowText) {
  // Both the name and the row text are lower-cased, so matching ignores case.
  QString name = TrimBlanks(printerName).toLower();
  // Queue names stand for blanks with underscores ("Epson_Stylus_COLOR_740").
  name.replace(u'-', u' ');
  name.replace(u'_', u' ');
  // The appended words let a queue name ending in "printer", "fax" or "copier" still match. They
  // also give the row's own last word a blank after it, so that a name word such as "740 " can
  // match that last word.
  const QString text = (TrimBlanks(rowText) + QStringLiteral(" printer fax copier")).toLower();

  QStringList words;
  while (words.size() < kMaxNameWords) {
    // Every word except the last keeps its trailing blank, so "740 " does not match inside "7400".
    const qsizetype blank = name.indexOf(u' ');
    if (blank < 0) {
      // The last word has no trailing blank, so it can match as a prefix ("74" is found in "740").
      // A last word of a single character is dropped. An empty or all-blank name yields no words,
      // which means it matches the first row.
      if (name.size() > 1) words.append(name);
      break;
    }
    words.append(name.left(blank + 1));
    name.remove(0, blank + 1);
  }
  // Each word only has to occur somewhere in the row text; their order there is not checked.
  for (const QString& word : words) {
    if (!text.contains(word)) return false;
  }
  return true;
}

QString SetCartridgeSpecial(const QString& modelName, const QString& price, QString& SpecialPrice) {
  // The page name is the trimmed model name, lower-cased, with blanks turned into underscores:
  // "Abc Stylus 400" gives "abc_stylus_400.html".
  QString page = TrimBlanks(modelName).toLower();
  page.replace(u' ', u'_');
  // The row's own price replaces whatever SpecialPrice held before.
  SpecialPrice = price;
  return SponsorPage(page + QStringLiteral(".html"));
}

QString FindCartridgeSpecial(const QString& printerName, QString& SpecialPrice) {
  // Set first, so that the maker-row and no-match returns below carry this general text.
  SpecialPrice = kNoModelPrice;
  // The first row that matches decides, so the order of the table rows determines which of several
  // matching rows is used.
  for (const CartridgeRow& row : kTable) {
    if (!PrinterNameMatches(printerName, FromView(row.Text))) continue;
    // A maker row returns its own page directly and leaves the general price in place.
    if (row.IsMakerRow()) return SponsorPage(FromView(row.MakerPage));
    return SetCartridgeSpecial(FromView(row.ModelName), FromView(row.Price), SpecialPrice);
  }
  // Reached only when no row, maker rows included, matched the name.
  return SponsorPage(QStringLiteral("index.html"));
}

}  // namespace zorvani
