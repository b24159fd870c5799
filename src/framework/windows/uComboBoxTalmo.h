#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// Turns a drop-down list into a code picker: the list shows "code description" entries while a
// parallel list keeps the code of each entry; Value is the code of the selected entry. Loaders
// add to what the list holds (Limpar first to reload); a table without rows adds nothing, not even
// the "all" entry. The list itself is not owned.
class TComboBoxTalmo {
 public:
  explicit TComboBoxTalmo(QComboBox* cxComboBox);

  QStringList Items() const;
  void SetItems(const QStringList& itens);
  const QStringList& Values() const { return FValues; }
  void SetValues(const QStringList& valores) { FValues = valores; }
  QString Value() const;  // empty when nothing is selected
  int IndexItem() const;
  void SetIndexItem(int indice);

  void Limpar();
  void CarregaTpItem(const QString& ItemPadrao, bool OpcaoTodos);
  void CarregaMarcas(const QString& ItemPadrao, bool OpcaoTodos);
  void CarregaFamilia(const QString& ItemPadrao, bool OpcaoTodos);
  void CarregaGrupos(const QString& ItemPadrao, bool OpcaoTodos);
  void CarregaCores(const QString& ItemPadrao, bool OpcaoTodos);
  void CarregaEmpresa(const QString& ItemPadrao, const QString& ValuePadrao, bool OpcaoTodos);
  void CarregaCFOP(const QString& ValuePadrao, bool OpcaoTodos);
  void CarregaMes(const QString& ItemPadrao, const QString& ValuePadrao, bool OpcaoTodos);
  void CarregaAno(const QString& ItemPadrao, const QString& ValuePadrao, bool OpcaoTodos);

 private:
  struct TFonte;
  // Loads the rows of a register; false (nothing added) when it has none.
  bool CarregaTabela(const TFonte& fonte, bool OpcaoTodos);
  void Adiciona(const QString& item, const QString& valor);
  void SelecionaValor(const QString& valor);  // nothing selected when no entry has it

  QStringList FValues;
  QComboBox* FcxComboBox;
};
