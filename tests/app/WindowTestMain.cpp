// The window's size tests run on an offscreen screen of the size ZORVANI_TEST_SCREEN gives
// ("1920x1080"); QT_SCALE_FACTOR, when set, imitates a denser display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  const QByteArray screen = qgetenv("ZORVANI_TEST_SCREEN");
  const QList<QByteArray> size = screen.split('x');
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  if (size.size() == 2) {
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" + size[0] +
               R"(, "height": )" + size[1] + R"(, "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
