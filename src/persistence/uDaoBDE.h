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

#include "uBarraProgresso.h"
#include "uClasseBase.h"
#include "uColunaDao.h"
#include "uComandosGravacaoDao.h"
#include "uConsulta.h"
#include "uDadosMemoria.h"
#include "uTabelas.h"
#include "uTextoComandoDao.h"
#include "uTextosDaLinha.h"

// The one gateway between the windows and a table of the suite. Bound to one table and its
// module, it reads the table's columns once (the structure list), keeps the working rows in
// cdsTabela and turns rows or model objects into local SQL with named parameters: ":a"+identifier
// for written values, ":p"+identifier for conditions. Users' values only ever travel as parameters.
//
// Conditions are two parallel lists: Campos (real column names, "Codigo da Tabela") and Valores;
// a first column name that is empty means no where clause. Insert, update and delete run with the
// retry policy of TRepeticaoDao (five attempts, false after the fifth failure); their text comes
// from TTextoComandoDao and their values from TLigacaoDao. Inserts and updates run on statements
// kept prepared per set of written columns (TComandosGravacaoDao), bound again for each row; Query
// then shows the statement that ran. A statement whose building or binding failed never runs: the
// error reaches the caller. Long walks report only through TBarraProgresso; the window behind it
// decides about the cursor and pending events.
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
  void BuscaValores(const QStringList& Campos, const QVariantList& Valores, bool CriaCampos, QVariant& Dados);

  bool Inserir();                        // the current record of cdsTabela
  bool Inserir(const TClasseBase& Obj);  // the object's properties
  // The object's properties, those of `textos` from its row.
  bool Inserir(const TClasseBase& Obj, const TTextosDaLinha& textos);
  bool Atualizar(const QStringList& Campos, const QVariantList& Valores);
  bool Atualizar(const TClasseBase& Obj, const QStringList& Campos, const QVariantList& Valores);
  bool Atualizar(const TClasseBase& Obj, const TTextosDaLinha& textos, const QStringList& Campos,
                 const QVariantList& Valores);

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

  // Copies `Campos` from the other table into the records of cdsTabela with the same first key;
  // the progress hears of the start, each record and the end.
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
  using TColuna = TColunaDao;
  using TGravacao = TGravacaoDao;
  using TComando = TComandosGravacaoDao::TComando;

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
  int IndiceSemCaixa(const QString& nome) const;
  const TTextoComandoDao::TCondicao& Condicao(const QString& coluna);
  void AdicionaWhere(QStringList& sql, const QStringList& Campos, const QVariantList& Valores);
  void MontaWhere(const QStringList& Campos, const QVariantList& Valores);
  void AbreSelecao(const QStringList& Campos, const QVariantList& Valores);
  std::vector<TGravacao> CamposGravados() const;
  const std::vector<TGravacao>& PropriedadesGravadas(const TClasseBase& Obj) const;
  // The prepared statement of a write: found by kind, columns and conditions, else built (an
  // error while building raises, and nothing runs).
  TComando& Comando(TComandosGravacaoDao::TTipo tipo, const std::vector<TGravacao>& gravados,
                    const QStringList& Campos, const QVariantList& Valores);
  void LigaCondicoes(TComando& comando, const QVariantList& Valores);
  void LigaCampos(TComando& comando);
  void LigaPropriedades(TComando& comando, const TClasseBase& Obj, const TTextosDaLinha* textos = nullptr);
  // Runs a bound write with the retry policy; Query then shows it (text, rows affected, lock).
  bool ExecutaGravacao(TComando& comando);
  void RecriaDados();
  QVariant MaximoDaColuna(const QString& texto);
  // False, with a line in the log, when a condition's text is longer than its column: the suite's
  // programs cut such a key to the size, and the cut key names another row.
  bool CondicoesCabemNasColunas(const QStringList& Campos, const QVariantList& Valores);
  // The log line for a text of the current row of Query longer than its column.
  QString LinhaTextoLongo(int coluna, qsizetype caracteres) const;

  QStringList FLtEstruturaTabela;
  std::vector<TColuna> FColunas;          // the structure list, parsed
  QHash<QString, int> FPorIdentificador;  // first line of each identifier
  QHash<QString, int> FPorNomeSemCaixa;   // first line of each upper-cased column
  TTextoComandoDao FTexto;                // statement lines of the current table
  TComandosGravacaoDao FComandos;         // write statements kept prepared
  TTabelas FTabelaDasLinhas = ttbVEN_TBPRCAB;
  TDiretorios FDataBaseDasLinhas = tdVENDAS;
  bool FLinhasValidas = false;
  // Structure line of each field of cdsTabela by field index, with the field name it was found
  // for: a kept copy of the name shares its data while the field keeps that name.
  mutable std::vector<std::pair<QString, int>> FColunaDoCampo;
  // Written properties of the last model class seen (its property list is the class's own).
  mutable const void* FPropriedadesDe = nullptr;
  mutable std::size_t FColunasDasPropriedades = 0;
  mutable std::vector<TGravacao> FPropriedadesGravadas;
  TTabelas FTabela = ttbVEN_TBPRCAB;
  TDiretorios FDataBase = tdVENDAS;
};
