#pragma once
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <optional>

// How a filter-row cell compares its text with a column's values.
enum class TOperadorFiltro {
  Contem,
  NaoContem,
  Igual,
  Diferente,
  Menor,
  MenorIgual,
  Maior,
  MaiorIgual,
  Parece,  // LIKE: '%' any run of characters, '_' any single character
  NaoParece,
  ComecaCom,
  NaoComecaCom,
  TerminaCom,
  NaoTerminaCom,
  EhBranco,
  NaoEhBranco,
};

// Operators in the order the filter row offers them, with their text key and a short symbol.
struct TDescricaoOperador {
  TOperadorFiltro operador;
  const char* chaveTexto;
  const char* simbolo;
};
const QList<TDescricaoOperador>& OperadoresFiltro();
const TDescricaoOperador& DescricaoOperador(TOperadorFiltro op);

// The grid's row filter: one condition per column, all of them must hold;
// comparisons ignore case, and numbers compare as numbers. Also the place where
// columns are made read-only.
class TFiltroLinhas : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit TFiltroLinhas(QObject* pai = nullptr);

  // An empty text switches the column's condition off (except for the blank tests).
  void DefineFiltro(int coluna, TOperadorFiltro operador, const QString& texto);
  void LimpaFiltro(int coluna);
  void LimpaFiltros();
  bool TemFiltro() const { return !FCondicoes.isEmpty(); }
  TOperadorFiltro Operador(int coluna) const;
  QString TextoFiltro(int coluna) const;

  void DefineSomenteLeitura(int coluna, bool somenteLeitura);
  void DefineTudoSomenteLeitura(bool somenteLeitura);
  bool SomenteLeitura(int coluna) const;

  Qt::ItemFlags flags(const QModelIndex& indice) const override;

  // Whether `valor` passes the condition (exposed for the tests and for reuse).
  static bool Aceita(TOperadorFiltro operador, const QString& filtro, const QVariant& valor);

 protected:
  bool filterAcceptsRow(int linhaFonte, const QModelIndex& paiFonte) const override;

 private:
  struct TCondicao {
    int coluna = 0;
    TOperadorFiltro operador = TOperadorFiltro::Contem;
    QString texto;
    std::optional<double> numero;
    QRegularExpression padrao;
  };
  static TCondicao Prepara(int coluna, TOperadorFiltro operador, const QString& texto);
  // `valor` is the text shown; `bruto` (the edit role) orders numbers and dates as such.
  static bool Testa(const TCondicao& c, const QVariant& valor, const QVariant& bruto = {});
  const TCondicao* Condicao(int coluna) const;
  void Reaplica();

  QList<TCondicao> FCondicoes;
  QSet<int> FSomenteLeitura;
  bool FTudoSomenteLeitura = false;
};
