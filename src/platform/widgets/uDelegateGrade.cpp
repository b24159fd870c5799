/*
 * Paints and edits the grid's cells. In columns marked by DefineMaiuscula, text is shown in upper
 * case, typed in upper case through a validator and stored in upper case on commit. Rows flagged
 * by the model's PapelGrupo role are painted by hand as captions in button colours and keep their
 * case.
 */
#include "uDelegateGrade.h"

#include <QLineEdit>
#include <QPainter>
#include <QValidator>

#include "uModeloAgrupado.h"

namespace {
// Upper-cases what the user types, as the suite stores text.
class TValidadorMaiusculo : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& entrada, int&) const override {
    // The result is always Acceptable, so the validator never blocks input and only rewrites it,
    // pasted text included.
    entrada = entrada.toUpper();
    return Acceptable;
  }
};
}  // namespace

TDelegateGrade::TDelegateGrade(QObject* pai) : QStyledItemDelegate(pai) {}

void TDelegateGrade::DefineMaiuscula(int coluna, bool maiuscula) {
  if (maiuscula)
    FMaiusculas.insert(coluna);
  else
    FMaiusculas.remove(coluna);
}

void TDelegateGrade::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcao, indice);
  // Group captions are left as the model gives them, even in an upper-case column.
  if (Maiuscula(indice.column()) && !indice.data(TModeloAgrupado::PapelGrupo).toBool())
    opcao->text = opcao->text.toUpper();
}

void TDelegateGrade::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                           const QModelIndex& indice) const {
  if (!indice.data(TModeloAgrupado::PapelGrupo).toBool())
    return QStyledItemDelegate::paint(pintor, opcao, indice);
  QStyleOptionViewItem o = opcao;
  initStyleOption(&o, indice);
  pintor->save();
  // Group rows bypass the style's item drawing and get the button colours, or the highlight
  // colours when selected.
  pintor->fillRect(o.rect, (o.state & QStyle::State_Selected) ? o.palette.highlight() : o.palette.button());
  pintor->setPen(
      o.palette.color((o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::ButtonText));
  pintor->setFont(o.font);
  // The caption gets four pixels of padding on each side.
  pintor->drawText(o.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, o.text);
  pintor->restore();
}

QWidget* TDelegateGrade::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                      const QModelIndex& indice) const {
  QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
  // Only line-edit editors get the validator; other editors the base class creates are left as
  // they are.
  if (auto* linha = qobject_cast<QLineEdit*>(editor); linha && Maiuscula(indice.column()))
    linha->setValidator(new TValidadorMaiusculo(linha));
  return editor;
}

void TDelegateGrade::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                  const QModelIndex& indice) const {
  if (auto* linha = qobject_cast<QLineEdit*>(editor); linha && Maiuscula(indice.column()))
    return static_cast<void>(modelo->setData(indice, linha->text().toUpper(), Qt::EditRole));
  QStyledItemDelegate::setModelData(editor, modelo, indice);
}
