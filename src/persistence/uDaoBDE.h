#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <memory>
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
// followed by a pause of one second; false after the fifth failure, never an exception.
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
    QString Nome;           // "Codigo da Tabela"
    QString Identificador;  // "Codigo_da_Tabela"
    QChar Letra;            // S, I, F, D
  };

  QString Alias() const;
  QString Base() const;
  QString ReferenciaTabela() const;
  void PreparaTexto();
  void MontaEstrutura();
  void AdicionaColuna(const TCampoConsulta& campo);
  void AdicionaWhere(const QStringList& Campos, const QVariantList& Valores);
  void MontaWhere(const QStringList& Campos, const QVariantList& Valores);
  void AbreSelecao(const QStringList& Campos, const QVariantList& Valores);
  static void FechaUltimaLinha(QStringList& linhas, QChar fechamento);
  const TColuna* ColunaSemCaixa(const QString& nome) const;
  void MontaInsercaoDoRegistro(std::exception_ptr& erro);
  void MontaInsercaoDoObjeto(const TClasseBase& Obj, std::exception_ptr& erro);
  void MontaAtualizacaoDoRegistro(const QStringList& Campos, const QVariantList& Valores);
  void MontaAtualizacaoDoObjeto(const TClasseBase& Obj, const QStringList& Campos,
                                const QVariantList& Valores);
  std::vector<TCampo*> CamposGravados(std::vector<QString>& colunas) const;
  std::vector<int> PropriedadesGravadas(const TClasseBase& Obj, std::vector<QString>& colunas) const;
  void AtribuiParametroCampo(const TCampo& campo, const QString& identificador);
  void AtribuiParametroPropriedade(const TClasseBase& Obj, int indice, const QString& identificador);
  void RecriaDados();
  QVariant MaximoDaColuna(const QString& texto);

  QStringList FLtEstruturaTabela;
  std::vector<TColuna> FColunas;                   // the structure list, parsed
  QHash<QString, int> FPorIdentificador;           // first line of each identifier
  QHash<QString, int> FPorNomeSemCaixa;            // first line of each upper-cased column
  TTabelas FTabela = ttbVEN_TBPRCAB;
  TDiretorios FDataBase = tdVENDAS;
};
