#pragma once
#include <QString>

class TBarraProgresso;
class TDaoBDE;
class TDadosMemoria;

// The data work of the price-index windows (VEN_TBINDPR), free of widgets: every index with the
// descriptions of its brand and family, the removal of one index and the check of a new pair.
class TIndicesPreco {
 public:
  static inline const QString MsgInformeMarca = QStringLiteral("Informe a Marca");
  static inline const QString MsgInformeFamilia = QStringLiteral("Informe a Família");
  static inline const QString MsgJaCadastrado = QStringLiteral("Composição Marca e Família já cadastrados");

  // The two description columns (20 characters), added to the index controller's empty dataset.
  static void AdicionaCamposMemoria(TDaoBDE& daoIndices);
  // Every index; then the brand and family descriptions from the registries (empty for a code
  // that is not there).
  static void Carrega(TDaoBDE& daoIndices);
  static void ComplementaDescricoes(TDaoBDE& daoIndices, TDadosMemoria& marcas, TDadosMemoria& familias,
                                    TBarraProgresso* barra = nullptr);
  // "Confirma excluir o registro ?" + CR LF + brand + " " + family of the current row.
  static QString PerguntaExclusao(const TDadosMemoria& indices);
  // Deletes the current index from the table, then from memory; the row stays when the statement
  // fails. True when it was deleted.
  static bool ExcluiAtual(TDaoBDE& daoIndices);
  // A stored index has this brand and family pair.
  static bool ParCadastrado(TDaoBDE& daoIndices, const QString& marca, const QString& familia);
};
