// The default printer: the look-up's thread and its time limit on a question that the test
// controls, and the real CUPS layer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "DefaultPrinter.h"

namespace zorvani {
namespace {

using std::chrono::milliseconds;

// A print service that answers only when the test lets it. Shared with the look-up's thread,
// which may outlive the test's own references.
struct SlowPrintService {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::atomic<int> asked{0};
  std::atomic<int> busy{0};  // questions being answered right now

  static DefaultPrinterLookup::Question Answering(std::shared_ptr<SlowPrintService> service,
                                                  std::string name) {
    return [service, name] {
      ++service->asked;
      ++service->busy;
      std::unique_lock lock(service->mutex);
      service->opened.wait(lock, [&] { return service->open; });
      --service->busy;
      return name;
    };
  }
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    opened.notify_all();
  }
  // Waits for every question put to it to be answered.
  void WaitUntilIdle() const {
    for (int i = 0; i < 500 && busy > 0; ++i) std::this_thread::sleep_for(milliseconds(2));
  }
};

qint64 MsToAnswer(DefaultPrinterLookup& lookup, QString& name) {
  QElapsedTimer clock;
  clock.start();
  name = lookup.DefaultPrinterName();
  return clock.elapsed();
}

TEST(DefaultPrinterLookupTest, HungPrintServiceHoldsOneQuestionHoweverOftenItIsAsked) {
  auto service = std::make_shared<SlowPrintService>();
  DefaultPrinterLookup lookup(SlowPrintService::Answering(service, "Office Deskjet"),
                              milliseconds(40));
  for (int opening = 0; opening < 6; ++opening) {
    QString name;
    const qint64 ms = MsToAnswer(lookup, name);
    EXPECT_EQ(name, QStringLiteral("None")) << opening;
    EXPECT_GE(ms, 30) << opening;  // waited for the answer, up to the limit
    EXPECT_LT(ms, 1000) << opening;
  }
  EXPECT_EQ(service->asked, 1);
  EXPECT_EQ(lookup.QuestionsAsked(), 1);

  // Once answered, the next opening asks afresh, and this time the answer comes in time.
  service->Open();
  service->WaitUntilIdle();
  EXPECT_EQ(lookup.DefaultPrinterName(), QStringLiteral("Office Deskjet"));
  EXPECT_EQ(service->asked, 2);
  EXPECT_EQ(service->busy, 0);
}

TEST(DefaultPrinterLookupTest, LateAnswerGoesToTheNextCallerThatWaitsForIt) {
  auto service = std::make_shared<SlowPrintService>();
  DefaultPrinterLookup lookup(SlowPrintService::Answering(service, "Office Deskjet"),
                              milliseconds(300));
  EXPECT_EQ(lookup.DefaultPrinterName(), QStringLiteral("None"));
  std::thread answerSoon([service] {
    std::this_thread::sleep_for(milliseconds(50));
    service->Open();
  });
  QString name;
  const qint64 ms = MsToAnswer(lookup, name);
  answerSoon.join();
  EXPECT_EQ(name, QStringLiteral("Office Deskjet"));
  EXPECT_LT(ms, 300);
  EXPECT_EQ(service->asked, 1);
}

TEST(DefaultPrinterLookupTest, QuestionOutlivesItsLookup) {
  auto service = std::make_shared<SlowPrintService>();
  {
    DefaultPrinterLookup lookup(SlowPrintService::Answering(service, "Office Deskjet"),
                                milliseconds(10));
    EXPECT_EQ(lookup.DefaultPrinterName(), QStringLiteral("None"));
  }
  service->Open();
  service->WaitUntilIdle();
  EXPECT_EQ(service->busy, 0);
  EXPECT_EQ(service->asked, 1);
}

TEST(DefaultPrinterLookupTest, AnswersBecomeNames) {
  struct Case {
    const char* name;
    DefaultPrinterLookup::Question ask;
    QString expected;
  };
  const Case cases[] = {
      {"a description", [] { return std::string("Epson Stylus COLOR 740"); },
       QStringLiteral("Epson Stylus COLOR 740")},
      {"UTF-8", [] { return std::string("B\xc3\xbcro Drucker"); },
       QStringLiteral("B\u00fcro Drucker")},
      {"no default", [] { return std::string(); }, QStringLiteral("None")},
      {"a failing service", []() -> std::string { throw std::runtime_error("no cupsd"); },
       QStringLiteral("None")},
  };
  for (const Case& c : cases) {
    DefaultPrinterLookup lookup(c.ask, milliseconds(2000));
    EXPECT_EQ(lookup.DefaultPrinterName(), c.expected) << c.name;
  }
}

// The real CUPS layer. The variables point libcups at a print service that is not there, so
// the answers come from LPDEST and PRINTER alone and never from this machine's printers.
class CupsDefaultPrinter : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LPDEST", "PRINTER", "CUPS_SERVER", "HOME"}) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt});
      qunsetenv(name);
    }
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());  // no lpoptions of the user's
    qputenv("CUPS_SERVER", (home_.path() + QStringLiteral("/no-cupsd.sock")).toLocal8Bit());
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
  }

  // Asks and times the answer.
  QString Ask(std::chrono::milliseconds limit = std::chrono::milliseconds(800)) {
    QElapsedTimer clock;
    clock.start();
    DefaultPrinterLookup lookup(AskCupsForDefaultPrinter, limit);
    const QString name = lookup.DefaultPrinterName();
    elapsedMs_ = clock.elapsed();
    return name;
  }

  QTemporaryDir home_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
  qint64 elapsedMs_ = 0;
};

TEST_F(CupsDefaultPrinter, NamesTheDestinationFromTheEnvironment) {
  struct Case {
    const char* lpdest;
    const char* printer;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "Epson_Stylus_COLOR_740", "Epson_Stylus_COLOR_740"},
      {"Office_Deskjet", "Epson_Stylus_COLOR_740", "Office_Deskjet"},  // LPDEST first
      {nullptr, "lp", "None"},  // "lp" is the old catch-all and names no printer
      {nullptr, nullptr, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.lpdest ? c.lpdest : "-") << " / " << (c.printer ? c.printer : "-"));
    if (c.lpdest) {
      qputenv("LPDEST", c.lpdest);
    } else {
      qunsetenv("LPDEST");
    }
    if (c.printer) {
      qputenv("PRINTER", c.printer);
    } else {
      qunsetenv("PRINTER");
    }
    EXPECT_EQ(Ask(), QString::fromLatin1(c.expected));
    EXPECT_LT(elapsedMs_, 1000);
  }
}

TEST_F(CupsDefaultPrinter, UnansweredQuestionIsAbandonedInTime) {
  // A server address that takes no connections: libcups may wait on it, we do not.
  qputenv("CUPS_SERVER", "192.0.2.1:631");
  EXPECT_EQ(Ask(std::chrono::milliseconds(200)), QStringLiteral("None"));
  EXPECT_LT(elapsedMs_, 1000);
}

}  // namespace
}  // namespace zorvani
