#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "uClasseBase.h"
#include "uConsulta.h"
#include "uDadosMemoria.h"
#include "uTabelas.h"

// Progress of a long walk over an in-memory table; a window wraps its progress bar in one.
class TBarraProgresso {
 public:
  virtual ~TBarraProgresso() = default;
  virtual void DefineMaximo(int maximo) = 0;
  virtual void DefinePosicao(int posicao) = 0;
};

// The one gateway between the windows and a table of the suite. Bound to one table and its
// module, it reads the table's columns once (the structure list), keeps the working rows in
// cdsTabela and turns rows or model objects into local SQL with named parameters: ":a"+identifier
// for written values, ":p"+identifier for conditions. Users' values only ever travel as parameters.
//
// Conditions are two parallel lists: Campos (real column names, "Codigo da Tabela") and Valores;
// a first column name that is empty means no where clause. Insert, update and delete run through
// ExecutaQuery: up to five attempts, each failure logged ("Executar comando: Tentativa n ...") and
// followed by a pause of one second; false after the fifth failure. A failure that no attempt in
// the same transaction can clear (TTransacao::TentarDeNovo) propagates at once, unlogged.
class TDaoBDE {
 public:
  // A data access object for any table of a module whose alias the session knows.
  TDaoBDE(TTabelas tabela, TDiretorios dataBase);
  virtual ~TDaoBDE();
  TDaoBDE(const TDaoBDE&) = delete;
  TDaoBDE& operator=(const TDaoBDE&) = delete;

  TTabelas Tabela() const { return FTabela; }
  void SetTabela(TTabelas valor) { FTabela = valor; }
  TDiretorios DataBase() const { return FDataBase; }
  void SetDataBase(TDiretorios valor) { FDataBase = valor; }

  // Owned; Query stays closed between operations (except after FreeQuery).
  std::unique_ptr<TConsulta> Query;
  std::unique_ptr<TDadosMemoria> cdsTabela;

  // The first row that matches, in a new object of the table's model class (the caller owns it);
  // no row gives an object with its defaults.
  virtual std::unique_ptr<TClasseBase> BuscaValor(const QStringList& Campos, const QVariantList& Valores);
  // Replaces the rows of cdsTabela by the matching rows; with CriaCampos, fields of the result that
  // cdsTabela lacks are added first. The second form also hands out the packed content.
  void BuscaValores(const QStringList& Campos, const QVariantList& Valores, bool CriaCampos = false);
  void BuscaValores(const QStringList& Campos, const QVariantList& Valores, bool CriaCampos,
                    QVariant& Dados);

  bool Inserir();                       // the current record of cdsTabela
  bool Inserir(const TClasseBase& Obj);  // the object's properties
  bool Atualizar(const QStringList& Campos, const QVariantList& Valores);
  bool Atualizar(const TClasseBase& Obj, const QStringList& Campos, const QVariantList& Valores);

  // What a checked update found.
  enum class TResultadoAtualizacao { Gravado, AlteradoPorOutro, Falhou };
  // The values of the current record of cdsTabela by field index (NULL as an invalid QVariant),
  // taken when a row is shown or before the program changes it in memory: what the stored row is
  // expected to hold when it is written back.
  QVariantList ValoresDoRegistro() const;
  // Atualizar from cdsTabela, done only while the stored row still holds `esperados` (from
  // ValoresDoRegistro) in every column it writes, checked by the update itself: a row that another
  // program changed or deleted since it was read is left as that program left it.
  TResultadoAtualizacao AtualizarSeInalterado(const QStringList& Campos, const QVariantList& Valores,
                                              const QVariantList& esperados);
  // The row as a person names it in a message: "Tabela TBPRITE, linha de Codigo da Tabela "00001" e ...".
  QString DescreveLinha(const QStringList& Campos, const QVariantList& Valores) const;
  virtual bool Excluir(const QStringList& Campos, const QVariantList& Valores);

  // Maximum of a column over the whole table (the conditions do not narrow it); NULL when empty.
  QVariant GetMax(const QString& FieldName, const QStringList& Campos, const QVariantList& Valores);
  // Maximum + 1, or 1 for an empty table.
  int NextNum(const QString& FieldName);

  bool ExecutaQuery();
  // Runs a select written out in full; Query is left open for the caller.
  void FreeQuery(const QString& aSQL);

  // Copies `Campos` from the other table into the records of cdsTabela with the same first key.
  void MontaLookup(TDadosMemoria& DataSetLookup, const QStringList& Chaves, const QStringList& Campos,
                   TBarraProgresso* ProgressBar = nullptr);

  void SetClientDataSetFields();
  void SetClientDataSetValues();
  // Appends a record to cdsTabela (left in insert state) holding the object's properties.
  void Add(const TClasseBase& Obj);
  void ClientDataSetToObjeto(TClasseBase& Obj);  // no effect, as in the suite

  void AddFieldString(const QString& FldName, int FieldSize);
  void AddFieldInteger(const QString& FldName);
  void AddFieldFloat(const QString& FldName);
  void AddFieldDate(const QString& FldName);
  void AddFieldBoolean(const QString& FldName);
  void AddFieldLookup(const QString& FldName, int FldSize, const QString& FldKey, TDadosMemoria* LkpDataSet,
                      const QString& LkpKeyFields, const QString& LkpResultField);

  // The real column of an identifier ("Codigo_da_Tabela" -> "Codigo da Tabela"); empty when none.
  QString NomeColuna(const QString& identificador) const;
  // "Codigo da Tabela=S(5)", "Sequencia=I", "Preco Unitario=F", "Data Ultimo Reajuste=D".
  const QStringList& LtEstruturaTabela() const { return FLtEstruturaTabela; }

  // The 67 amount parameters ("APRECO_UNITARIO", ...) that are stored as NULL when zero.
  static const QStringList& ZeroComoNulo();

 protected:
  TDaoBDE();  // for the per-table classes, whose constructor runs their own Inicializar
  virtual void Inicializar();
  virtual void Finalizar();

 private:
  struct TColuna {
    QString Nome;              // "Codigo da Tabela"
    QString Identificador;     // "Codigo_da_Tabela"
    QChar Letra;               // S, I, F, D
    QString ParametroEscrito;  // "aCodigo_da_Tabela"
    bool ZeroComoNulo;         // the written parameter is one of ZeroComoNulo()
    int Tamanho = 0;           // characters of a text column, 0 for the other kinds
  };
  // Statement lines of one column on the current table (they name Base(), which SetTabela changes).
  struct TLinhasColuna {
    QString Coluna;      // TBPRITE."Codigo da Tabela",
    QString Atribuicao;  // TBPRITE."Codigo da Tabela" =:aCodigo_da_Tabela,
    QString Valor;       // :aCodigo_da_Tabela,
  };
  // A condition column as callers name it, with its where line.
  struct TCondicao {
    QString Nome;       // as the caller wrote it
    int Coluna;         // first line of the structure with that name ignoring case, -1 when none
    QString Parametro;  // "pCodigo_da_Tabela"
    QString Linha;      // (TBPRITE."Codigo da Tabela" =:pCodigo_da_Tabela)
    QString LinhaE;     // the same followed by " and "
  };
  // Column written for a field or property: (field or property index, structure line).
  using TGravacao = std::pair<int, int>;

  QString Alias() const;
  QString Base() const;
  QString ReferenciaTabela() const;
  void PreparaTexto();
  void MontaEstrutura();
  // EBancoDados naming table and column when a column of the model class is missing or of
  // another kind.
  void ConfereEstrutura() const;
  void AdicionaColuna(const TCampoConsulta& campo);
  int IndiceColuna(const QString& identificador) const;
  void GaranteLinhas();
  const TCondicao& Condicao(const QString& coluna);
  void AdicionaWhere(const QStringList& Campos, const QVariantList& Valores);
  void MontaWhere(const QStringList& Campos, const QVariantList& Valores);
  void AbreSelecao(const QStringList& Campos, const QVariantList& Valores);
  static void FechaUltimaLinha(QStringList& linhas, QChar fechamento);
  const TColuna* ColunaSemCaixa(const QString& nome) const;
  void MontaInsercao(const std::vector<TGravacao>& gravados);
  void MontaAtualizacao(const std::vector<TGravacao>& gravados, const QStringList& Campos,
                        const QVariantList& Valores);
  void MontaInsercaoDoRegistro(std::exception_ptr& erro);
  void MontaInsercaoDoObjeto(const TClasseBase& Obj, std::exception_ptr& erro);
  void MontaAtualizacaoDoRegistro(const QStringList& Campos, const QVariantList& Valores);
  void MontaAtualizacaoDoObjeto(const TClasseBase& Obj, const QStringList& Campos,
                                const QVariantList& Valores);
  std::vector<TGravacao> CamposGravados() const;
  std::vector<TGravacao> PropriedadesGravadas(const TClasseBase& Obj) const;
  void AtribuiParametroCampo(const TCampo& campo, const TColuna& coluna);
  void AtribuiParametroPropriedade(const TClasseBase& Obj, int indice, const TColuna& coluna);
  void RecriaDados();
  QVariant MaximoDaColuna(const QString& texto);
  // False, with a line in the log, when a condition's text is longer than its column: the suite's
  // programs cut such a key to the size, and the cut key names another row.
  bool CondicoesCabemNasColunas(const QStringList& Campos, const QVariantList& Valores) const;
  void AcrescentaConferencia(const std::vector<TGravacao>& gravados, const QVariantList& esperados);
  // The log line for a text of the current row of Query longer than its column.
  QString LinhaTextoLongo(int coluna, qsizetype caracteres) const;

  QStringList FLtEstruturaTabela;
  std::vector<TColuna> FColunas;                   // the structure list, parsed
  QHash<QString, int> FPorIdentificador;           // first line of each identifier
  QHash<QString, int> FPorNomeSemCaixa;            // first line of each upper-cased column
  // Statement pieces made once per table instead of once per row (a price adjustment writes
  // tens of thousands of rows through one object).
  std::vector<TLinhasColuna> FLinhas;              // parallel to FColunas
  TTabelas FTabelaDasLinhas = ttbVEN_TBPRCAB;
  TDiretorios FDataBaseDasLinhas = tdVENDAS;
  bool FLinhasValidas = false;
  QString FLinhaSelecao, FLinhaInsercao, FLinhaAtualizacao, FLinhaExclusao;
  std::vector<TCondicao> FCondicoes;  // few: the key columns callers name
  // Structure line of each field of cdsTabela by field index, with the field name it was found
  // for: a kept copy of the name shares its data while the field keeps that name.
  mutable std::vector<std::pair<QString, int>> FColunaDoCampo;
  TTabelas FTabela = ttbVEN_TBPRCAB;
  TDiretorios FDataBase = tdVENDAS;
};
