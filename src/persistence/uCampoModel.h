#pragma once
#include <QString>

// The column attribute of a model property: the physical column name with its blanks,
// a display title and whether the column belongs to the table's key.
class TCampoModel {
 public:
  TCampoModel(const QString& aName, const QString& aTitulo, bool aChave)
      : FName(aName), FTitulo(aTitulo), FChave(aChave) {}

  const QString& Name() const { return FName; }
  void SetName(const QString& valor) { FName = valor; }
  const QString& Titulo() const { return FTitulo; }
  void SetTitulo(const QString& valor) { FTitulo = valor; }
  bool Chave() const { return FChave; }
  void SetChave(bool valor) { FChave = valor; }

 private:
  QString FName;
  QString FTitulo;
  bool FChave;
};
