#pragma once
#include <QObject>

// The data module that lives for the whole run: owner of the in-memory tables that the
// data access objects create, and the one that closes the database session at the end.
class TDM_BDE : public QObject {
  Q_OBJECT
 public:
  explicit TDM_BDE(QObject* pai = nullptr);
  ~TDM_BDE() override;
};

// The process-wide data module; set while it exists.
extern TDM_BDE* DM_BDE;
