#include "StatisticsModule.h"

#include <QDir>
#include <QFileInfo>

#include "AppInfo.h"

namespace zorvani {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

StatisticsModule::StatisticsModule(QString path) : path_(std::move(path)) {
  library_.setFileName(path_);
  // Every symbol bound now: a module that does not fit fails here, not in the middle of a draw.
  library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
}

QString StatisticsModule::PathFromProgram(const std::string& programDir) {
  return QDir::cleanPath(QString::fromStdString(programDir) + FromView(kStatisticsModuleFromProgram));
}

StatisticsPanel* StatisticsModule::MakeWindow(const StatisticsSources& sources, QWidget* parent,
                                              QString& reason) {
  if (makeWindow_ == nullptr) {
    if (const std::optional<QString> refusal = Load()) {
      reason = *refusal;
      return nullptr;
    }
  }
  return makeWindow_(sources, parent);
}

std::optional<QString> StatisticsModule::Load() {
  // QLibrary would try other names for a file that is not there, and say so at length.
  if (!QFileInfo(path_).isFile()) return QStringLiteral("%1 is missing.").arg(path_);
  if (!library_.load()) return library_.errorString();
  const auto version =
      reinterpret_cast<StatisticsVersionEntry>(library_.resolve(kStatisticsVersionEntry));
  const auto makeWindow =
      reinterpret_cast<StatisticsWindowEntry>(library_.resolve(kStatisticsWindowEntry));
  std::optional<QString> refusal;
  if (version == nullptr || makeWindow == nullptr) {
    refusal = QStringLiteral("%1 is not the game's statistics module.").arg(path_);
  } else if (const QString itsVersion = QString::fromUtf8(version()); itsVersion != FromView(kVersion)) {
    refusal = QStringLiteral("%1 belongs to version %2 of the game, not to version %3.")
                  .arg(path_, itsVersion, FromView(kVersion));
  }
  if (refusal) {
    library_.unload();
    return refusal;
  }
  makeWindow_ = makeWindow;
  return std::nullopt;
}

}  // namespace zorvani
