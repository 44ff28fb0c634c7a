// The cartridge table and the match of a printer's name against it.
#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>

#include "CartridgeTable.h"

namespace zorvani {
namespace {

QString Site(const char* page) {
  return SponsorPage(QString::fromLatin1(page));
}

QString RowText(int row) {  // rows counted from 1, as printed beside the table
  const std::string_view text = CartridgeTable()[static_cast<size_t>(row - 1)].Text;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text a row is matched against.
QString MatchedText(int row) {
  return (RowText(row) + " printer fax copier").toLower();
}

TEST(CartridgeTableTest, DefaultPrinterNamesFindTheirSpecial) {
  struct Case {
    const char* printer;
    const char* page;
    const char* price;
  };
  const Case cases[] = {
      // Row 8: rows 1-7 lack 740 and 760.
      {"EPSON Stylus COLOR 740", "epson_stylus_color_740.html", "$7.95"},
      {"Epson Stylus Color 760", "epson_stylus_color_740.html", "$7.95"},
      // Row 50, after 15 HP rows without "600".
      {"HP Deskjet 600", "hp_deskjet_600.html", "$12.95"},
      // "bjc " occurs in no row: row 21 keeps its dash.
      {"Canon BJC-4000", "index.html", "Save 40-80%"},
      // A bare maker name lands on its first model, never on the maker row.
      {"Epson", "epson_stylus_color_440.html", "$7.95"},
      {"HP", "hp_deskjet_710c.html", "$12.95"},
      {"Lexmark Printer", "lexmark_colorjet_z11.html", "$12.95"},
      // Only the maker row holds "hewlett " and "packard".
      {"Hewlett Packard", "hp.html", "Save 40-80%"},
      {"Hewlett-Packard LaserJet", "index.html", "Save 40-80%"},
      // No words at all, or only the words every row gets: the first row.
      {"", "epson_stylus_color_440.html", "$7.95"},
      {"   ", "epson_stylus_color_440.html", "$7.95"},
      {"X", "epson_stylus_color_440.html", "$7.95"},
      {"Fax", "epson_stylus_color_440.html", "$7.95"},
      // Twelve words: the first ten match row 11; "laserjet" and "deluxe" are not looked at.
      {"Epson Stylus Photo Printer Fax Epson Stylus Photo Printer Fax LaserJet Deluxe",
       "epson_stylus_photo_700.html", "$7.95"},
      {"Brother HJ-770", "index.html", "Save 40-80%"},
      {"Xerox", "xerox_document_workcentre_450c.html", "$9.95"},
      // Queue names: underscores stand for blanks, as dashes do.
      {"Epson_Stylus_COLOR_740", "epson_stylus_color_740.html", "$7.95"},
      {"HP_Deskjet_600", "hp_deskjet_600.html", "$12.95"},
      {"Hewlett_Packard", "hp.html", "Save 40-80%"},
      {"Canon_BJC-4000", "index.html", "Save 40-80%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    QString price = QStringLiteral("stale");
    EXPECT_EQ(FindCartridgeSpecial(QString::fromLatin1(c.printer), price), Site(c.page));
    EXPECT_EQ(price, QString::fromLatin1(c.price));
  }
}

TEST(CartridgeTableTest, NamesSplitIntoWordsThatKeepTheirBlank) {
  struct Case {
    const char* name;
    const char* text;
    bool matches;
  };
  const Case cases[] = {
      {"Stylus Color Pro", "Epson Stylus Color/Stylus Pro", false},  // "color/" is not "color "
      {"Stylus Color Pro", "Epson Stylus Color Pro", true},
      {"Stylus Color", "Epson Stylus Color/Stylus Pro", true},    // the last word has no blank
      {"  EPSON  ", "Epson Stylus Color 300", true},              // the name is trimmed
      {"Color 300 Printer", "  Epson Stylus Color 300  ", true},  // and the row text too
      {"hp  deskjet", "HP Deskjet 600 series", true},  // the double blank is a word of one blank
      {"hp  deskjet", "HPDeskjet", false},
      {"Epson Q", "Epson Stylus Color 300", true},    // a last word of one letter is dropped
      {"Epson QQ", "Epson Stylus Color 300", false},  // of two letters it counts
      {"BJC-4000", "Canon BJC-4000 series", false},   // the name's dash becomes a blank
      {"BJC", "Canon BJC-4000 series", true},
      {"BJC_4000", "Canon BJC-4000 series", false},  // as is its underscore
      {"_Epson__Stylus_", "Epson Stylus Color 300", true},
      {"Stylus_Pro", "Epson Stylus Color/Stylus Pro", true},
      {"Printer Fax Copier", "Brother 770", true},  // the words every row is given
      {"Copier Fax", "Brother 770", false},         // but "copier" comes last
      // Ten words are looked at, the eleventh on are not.
      {"fax fax fax fax fax fax fax fax fax fax zzz", "Canon", true},
      {"fax fax fax fax fax fax fax fax fax zzz", "Canon", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrinterNameMatches(QString::fromLatin1(c.name), QString::fromLatin1(c.text)),
              c.matches)
        << '"' << c.name << "\" in \"" << c.text << '"';
  }
}

TEST(CartridgeTableTest, ModelPageIsTheModelNameInLowerCaseWithUnderscores) {
  QString price;
  EXPECT_EQ(SetCartridgeSpecial(QStringLiteral("  Epson Stylus Color 440 "),
                                QStringLiteral("$7.95"), price),
            QStringLiteral("https://www.inkfern.example/epson_stylus_color_440.html"));
  EXPECT_EQ(price, QStringLiteral("$7.95"));
  EXPECT_EQ(SetCartridgeSpecial(QStringLiteral("Canon BJC-4000"), QStringLiteral("$5.95"), price),
            Site("canon_bjc-4000.html"));
  EXPECT_EQ(price, QStringLiteral("$5.95"));
}

TEST(CartridgeTableTest, ModelRowsComeInMakerGroupsThenTheMakers) {
  const auto& table = CartridgeTable();
  struct Group {
    const char* maker;
    int rows;
  };
  const Group groups[] = {{"Epson ", 20},  {"Canon ", 14},    {"HP ", 30},
                          {"Lexmark ", 6}, {"Apple ", 6},     {"Brother ", 1},
                          {"IBM ", 2},     {"Panasonic ", 1}, {"Xerox ", 2}};
  int row = 1;
  for (const Group& group : groups) {
    for (int i = 0; i < group.rows; ++i, ++row) {
      const CartridgeRow& r = table[static_cast<size_t>(row - 1)];
      EXPECT_TRUE(RowText(row).startsWith(QString::fromLatin1(group.maker))) << row;
      EXPECT_FALSE(r.IsMakerRow()) << row;
    }
  }
  ASSERT_EQ(row, 83);
  const char* makers[][2] = {
      {"Epson", "epson.html"},         {"Canon", "canon.html"}, {"Hewlett-Packard", "hp.html"},
      {"Hewlett Packard", "hp.html"},  {"HP", "hp.html"},       {"Lexmark", "lexmark.html"},
      {"Brother", "brother.html"},     {"Apple", "apple.html"}, {"Xerox", "xerox.html"},
      {"Panasonic", "panasonic.html"}, {"IBM", "ibm.html"}};
  for (const auto& maker : makers) {
    const CartridgeRow& r = table[static_cast<size_t>(row - 1)];
    EXPECT_TRUE(r.IsMakerRow()) << row;
    EXPECT_EQ(r.Text, maker[0]) << row;
    EXPECT_EQ(r.MakerPage, maker[1]) << row;
    ++row;
  }
  EXPECT_EQ(row - 1, kCartridgeRows);
}

TEST(CartridgeTableTest, TellingRowsSitAtTheirPlaces) {
  struct Telling {
    int row;
    const char* text;
    const char* model;
    const char* price;
  };
  const Telling rows[] = {
      {1, "Epson Stylus Color 440/460/640/660/670", "Epson Stylus Color 440", "$7.95"},
      {4, "Epson Stylus Color 300", "Epson Stylus Color 300", "$10.95"},
      {8, "Epson Stylus Color 740/740i/760/860/1160", "Epson Stylus Color 740", "$7.95"},
      {15, "Epson Stylus Color/Stylus Pro/Pro XL/Pro XL Plus", "Epson Stylus Color", "$7.95"},
      {21, "Canon BJC-4000 series", "Canon BJC-4000", "$5.95"},
      {26, "Canon BJC-35, 50, 70, 80, BJ-30", "Canon BJC-35", "$5.95"},
      {50, "HP Deskjet 600 series", "HP Deskjet 600", "$12.95"},
      {65, "Lexmark ColorJet Z11/Z12/Z22/Z31/Z32/Z42/Z51/Z52", "Lexmark ColorJet Z11", "$12.95"},
      {77, "Brother 770/HJ770", "Brother 770", "$6.95"},
      {82, "Xerox Homecenter XJ4C/XJ6C/C6/C8/DWC 450C", "Xerox Homecenter XJ4C", "$6.95"},
  };
  for (const Telling& t : rows) {
    const CartridgeRow& r = CartridgeTable()[static_cast<size_t>(t.row - 1)];
    EXPECT_EQ(r.Text, t.text) << t.row;
    EXPECT_EQ(r.ModelName, t.model) << t.row;
    EXPECT_EQ(r.Price, t.price) << t.row;
  }
}

// What the edge cases of the special rely on, row by row.
TEST(CartridgeTableTest, RowTextsHoldWhatTheMatchesRelyOn) {
  const std::set<std::string_view> prices{"$5.95", "$6.95", "$7.95", "$9.95", "$10.95", "$12.95"};
  for (int row = 1; row <= kCartridgeRows; ++row) {
    SCOPED_TRACE(row);
    const CartridgeRow& r = CartridgeTable()[static_cast<size_t>(row - 1)];
    const QString text = MatchedText(row);
    EXPECT_FALSE(text.contains(QStringLiteral("bjc ")));
    EXPECT_FALSE(text.contains(QStringLiteral("laserjet")));
    EXPECT_FALSE(text.contains(QStringLiteral("hewlett ")) && !r.IsMakerRow());
    if (row < 35) {
      EXPECT_FALSE(text.contains(QStringLiteral("hp")));
    }
    if (row < 65) {
      EXPECT_FALSE(text.contains(QStringLiteral("lexmark ")));
    }
    if (row < 8) {
      EXPECT_FALSE(text.contains(QStringLiteral("740")));
      EXPECT_FALSE(text.contains(QStringLiteral("760")));
    }
    if (row >= 35 && row < 50) {
      EXPECT_FALSE(text.contains(QStringLiteral("600")));
    }
    if (r.IsMakerRow()) continue;
    EXPECT_TRUE(prices.contains(r.Price));
    // The model is the first variant the row lists.
    EXPECT_TRUE(r.Text.starts_with(r.ModelName));
    if (row >= 35 && row <= 70) {
      EXPECT_EQ(r.Price, "$12.95");
    }
  }
}

}  // namespace
}  // namespace zorvani
