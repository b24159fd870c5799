/*
 * Fits a grid to an in-memory table. Every field column is hidden first. Each listed column that
 * names a known field is then shown, captioned, sized and moved into its place in the listed
 * order. Amount columns get their display patterns through the grid's model.
 */
#include "uColunasGrade.h"

#include <QHeaderView>

#include "uDadosMemoria.h"
#include "uGrade.h"
#include "uModeloDadosMemoria.h"

namespace {

// What a column usually shows when its rows do not tell (an empty list): codes fill their size.
QString ValorTipico(const TCampo& campo) {
  switch (campo.Tipo()) {
    case TTipoCampo::Texto:
      // A text field of size 5 is sized for "00000"; one longer than 12 characters gets no typical
      // value.
      return campo.Tamanho() > 0 && campo.Tamanho() <= 12 ? QString(campo.Tamanho(), u'0') : QString();
    case TTipoCampo::Data:
      return QStringLiteral("00/00/0000");
    default:
      return QString();
  }
}

}  // namespace

void ConfiguraColunasGrade(TGrade& grade, TDadosMemoria& dados, std::span<const TColunaGrade> colunas) {
  for (int i = 0; i < dados.QuantidadeCampos(); ++i) grade.setColumnHidden(i, true);
  QHeaderView* cabecalho = grade.horizontalHeader();
  int posicao = 0;
  for (const TColunaGrade& c : colunas) {
    TCampo* campo = dados.ProcuraCampo(QString::fromLatin1(c.Campo));
    if (!campo) continue;
    campo->DefineRotulo(QString::fromUtf8(c.Titulo));
    grade.setColumnHidden(campo->Indice(), false);
    grade.AjustaLarguraColuna(campo->Indice(), c.Largura, ValorTipico(*campo));
    // posicao counts only the fields that were found, so an unknown field leaves no gap in the
    // order.
    cabecalho->moveSection(cabecalho->visualIndex(campo->Indice()), posicao++);
  }
}

void FormataColunasGrade(TGrade& grade, TDadosMemoria& dados,
                         std::initializer_list<TFormatoColuna> formatos) {
  auto* modelo = qobject_cast<TModeloDadosMemoria*>(grade.Modelo());
  // Only a TModeloDadosMemoria model takes formats; with any other model nothing happens.
  if (!modelo) return;
  for (const TFormatoColuna& f : formatos)
    if (const TCampo* campo = dados.ProcuraCampo(QString::fromLatin1(f.Campo)))
      modelo->DefineFormato(campo->Indice(), QString::fromLatin1(f.Formato));
}
