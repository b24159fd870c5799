#pragma once
#include <QColor>
#include <QObject>

// A row style of the list grids.
struct TEstiloLinha {
  QColor Color;
};

// The shared row styles of every list grid: even rows white, odd rows in the colour of an
// inactive window caption. Start-up creates it before the main window; it lives until the end.
class TDM_Style : public QObject {
  Q_OBJECT
 public:
  explicit TDM_Style(QObject* dono = nullptr);
  ~TDM_Style() override;

  const TEstiloLinha& Even() const { return FEven; }
  const TEstiloLinha& Odd() const { return FOdd; }

 private:
  TEstiloLinha FEven{QColor(Qt::white)};
  TEstiloLinha FOdd{QColor(191, 205, 219)};  // the inactive caption of the suite's stations
};

// The process-wide style module: start-up stores the one it creates here; freeing it clears it.
extern TDM_Style* DM_Style;
