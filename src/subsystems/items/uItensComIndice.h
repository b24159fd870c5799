#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "uDadosMemoria.h"
#include "uETabPrecos.h"
#include "uMoeda.h"

class TBarraProgresso;
class TCampo;
class TVEN_TBINDPRController;
class TVEN_TBPRITEController;

// The data work of the items-with-index window, free of widgets: loading a table's items with
// their stock-item columns and every price index, the own unit price of each item (its base
// value raised by the table's index percentage), the five index prices, and the propagation of
// the master table "00001" into tables "00002" to "00005".
//
// The price table is the current row of the price-table dataset handed in (the main window's),
// read each time an operation needs it. Every operation that writes runs in one transaction:
// either all its writes are stored or none, and on failure the in-memory rows get their previous
// prices back and the failure is written to the message log. A run that reads before it writes
// starts again from a fresh read when another program commits while it works.
class TItensComIndice {
 public:
  static inline const QString TabelaMestra = QStringLiteral("00001");

  TItensComIndice(TVEN_TBPRITEController& itens, TVEN_TBINDPRController& indices, TDadosMemoria& tabelas,
                  TDadosMemoria& estoque);

  // The two description columns of the indices, added to the controller's empty dataset (the
  // items' fifteen in-memory columns are TItensTabela::AdicionaCamposMemoria).
  static void AdicionaCamposIndices(TVEN_TBINDPRController& indices);

  // Lets pending user-interface work run after each row of a long walk (none by default).
  void DefineProcessaEventos(std::function<void()> processa) { FProcessaEventos = std::move(processa); }

  // --- Reload steps, in the window's order.
  void CarregaIndices();
  // The table's items, their stock-item columns (MontaLookup) and the filter on active items.
  void CarregaItens(TBarraProgresso* progresso = nullptr);
  void Ordena();  // by brand and family

  // Own prices written for every visible item whose stored price differs from it, then the index
  // prices (a non-zero percentage counts). False when a write failed: nothing of this run is kept
  // and ItemComErro names the item whose write failed. A row is written back only while the store
  // still holds it as it was loaded; when another program changed any, nothing is kept and the log
  // names them (ItemComErro empty).
  bool RecalculaItens();
  const QString& ItemComErro() const { return FItemComErro; }

  // Table "00001" only: each visible item with an index and a base value above 0 gets, in tables
  // "00002".."00005", the price raised by that table's percentage (a negative one counts as 0),
  // inserted when the item is missing there; then its own price and index prices (percentages
  // above 0 count). False when a write failed (all undone).
  bool AplicarTodos(TBarraProgresso* progresso = nullptr);
  // The rows the last AplicarTodos changed in memory get back what they held: after a run that was
  // undone in the store around it (a preview), memory is as the store.
  void DesfazEmMemoria();

  // RecalculaItens, then the current item of table "00001" (with a base value above 0) carries
  // its index prices 2..5 into tables "00002".."00005". False when a write failed (all undone).
  bool ReplicaPrecos();

  // The physical row of the index of a brand and family pair; -1 when there is none or either
  // code is empty.
  int LinhaIndice(const QString& marca, const QString& familia) const;

  // The statement that replaces an item's unit price in another table, its three values written
  // as literals (embedded quotes doubled, the price in its shortest decimal form with ".").
  static QString ComandoPropagacao(TMoeda preco, const QString& tabela, const QString& item);

  // The reference to a table's unit-price column of index n ("0000" + n).
  static QString TabelaDoIndice(int n) { return QStringLiteral("0000") + QString::number(n); }

 private:
  struct TTabela {
    QString Codigo;
    QString ColunaIndice;
    QString CampoVrReferencia;
  };
  // A row changed in memory, with what it held before, to be put back when a run fails.
  struct TDesfazer {
    TMarcador Marcador;
    std::array<QVariant, 6> Valores;  // Preco_Unitario, Preco1..Preco5
  };
  enum class TVariante { NaoZero, MaiorQueZero };
  class EFalhaGravacao : public ETabPrecos {
   public:
    using ETabPrecos::ETabPrecos;
  };

  // Bookmarks of the visible rows in their order: a walk that posts rows stays on course even
  // when a posted row moves among rows of equal sort keys.
  std::vector<TMarcador> LinhasVisiveis();
  TTabela TabelaAtual() const;
  std::array<TMoeda, 5> Porcentagens(int linhaIndice) const;
  int IndiceDaLinhaAtual() const;
  void Lembra();
  void AtualizaPrecoProprio(const TTabela& tabela, const std::array<TMoeda, 5>& porcs);
  void CalculaPrecosIndice(const TTabela& tabela, const std::array<TMoeda, 5>& porcs, TVariante variante);
  void RecalculaLinhas(const TTabela& tabela);
  // Which of tables "00002".."00005" hold each item code, read once per Aplicar Todos (one query per
  // table instead of one per item) and kept current as items are inserted; one look-up per item.
  class TItensPorTabela {
   public:
    // Bit i - 2 set: table "0000i" holds the item.
    std::uint8_t Tabelas(const QString& item) const;
    void Inclui(const QString& item, int tabela);  // tabela 2..5
    void IncluiLido(std::string_view utf8, int tabela) { FTabelas[std::string(utf8)] |= Bit(tabela); }
    void Reserva(std::size_t itens) { FTabelas.reserve(itens); }
    static std::uint8_t Bit(int tabela) { return static_cast<std::uint8_t>(1u << (tabela - 2)); }

   private:
    std::unordered_map<std::string, std::uint8_t> FTabelas;  // by the code as the store holds it (UTF-8)
  };
  static TItensPorTabela ItensDasTabelas(qsizetype previstos);
  // ComandoPropagacao with its three values as parameters, prepared once per Aplicar Todos and
  // bound for every item and table: the same update, without a new text to translate per row.
  class TPropagacao;
  void PropagaPorComando(const std::array<TMoeda, 5>& porcs, TItensPorTabela& existentes,
                         TPropagacao& propagacao);
  void AplicaTodosNaTransacao(TBarraProgresso* progresso);
  void PropagaPorObjeto();
  void InsereNaTabela(const QString& tabela, TMoeda preco);
  void ConfereAlteradosPorOutro() const;
  void Desfaz();
  void RegistraFalha(const QString& operacao, const std::exception& erro);

  TVEN_TBPRITEController& FItens;
  TVEN_TBINDPRController& FIndices;
  TDadosMemoria& FTabelas;
  TDadosMemoria& FEstoque;
  TDadosMemoria& FDados;  // the items' dataset
  std::function<void()> FProcessaEventos;
  QString FItemComErro;
  QStringList FAlteradosPorOutro;  // items of this run whose stored row was not as loaded
  std::vector<TDesfazer> FDesfazer;
  // Columns read for every row, found by name once per run (LocalizaCampos).
  void LocalizaCampos();
  TCampo* FPrecos[6] = {};  // Preco_Unitario, Preco1..Preco5 of the items' dataset
  TCampo* FCampoItem = nullptr;
  TCampo* FCampoTabela = nullptr;
  TCampo* FCampoBase = nullptr;
  TCampo* FCampoMarca = nullptr;
  TCampo* FCampoFamilia = nullptr;
  TCampo* FPorcs[5] = {};  // Porc1..Porc5 of the indices' dataset
};
