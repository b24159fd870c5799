#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uCampo.h"
#include "uErroDados.h"

class TExpressaoFiltro;
class TIndiceChaves;

enum class TEstadoDados { Fechado, Navegacao, Edicao, Insercao };

// A position that survives reordering and filtering; it goes stale when its record
// is deleted or the dataset is emptied.
struct TMarcador {
  int linha = -1;
  quint64 geracao = 0;
  bool Vazio() const { return linha < 0; }
};

struct TOpcoesLocalizar {
  bool semCaixa = false;  // texts compared ignoring letter case
};

// The in-memory table every window works on (the data access object's `cdsTabela`).
//
// Rows are kept in typed columns (TCampo). The records a user sees are the "view":
// the live rows in the current order (DefineOrdem) that pass the filter (DefineFiltro
// + DefineFiltrado). Linha/row numbers in this interface are 0-based positions in the
// view; NumeroRegistro is the 1-based record number users see.
//
// Moving to another record (Primeiro, Proximo, Localiza, ...) while editing posts the
// pending change first. Bound controls (the Qt model, data-change handlers) are told
// about every change through the signals below, except while SuspendeControles is in
// force: then they get one reset when RetomaControles ends the suspension.
class TDadosMemoria : public QObject {
  Q_OBJECT

 public:
  explicit TDadosMemoria(QObject* parent = nullptr);
  ~TDadosMemoria() override;

  // --- Field definitions. Names are unique ignoring case. Adding a field keeps the rows
  // (the new column is NULL); the data access object recreates the table empty itself.
  TCampo& AdicionaCampoTexto(const QString& nome, int tamanho);
  TCampo& AdicionaCampoInteiro(const QString& nome);
  TCampo& AdicionaCampoReal(const QString& nome);
  TCampo& AdicionaCampoData(const QString& nome);
  TCampo& AdicionaCampoLogico(const QString& nome);
  // A text field of `tamanho` characters whose value, on every read, is the field
  // `resultado` of the record of `outro` whose `chavesOutro` equal this record's `chaves`
  // (field lists separated by ';', exact comparison); empty when there is none.
  TCampo& AdicionaCampoPesquisa(const QString& nome, int tamanho, const QString& chaves, TDadosMemoria& outro,
                                const QString& chavesOutro, const QString& resultado);
  void RemoveCampos();  // closes the table and drops every field and row
  int QuantidadeCampos() const { return static_cast<int>(FCampos.size()); }
  TCampo& Campo(int indice) const;
  TCampo* ProcuraCampo(const QString& nome) const;                 // nullptr when missing
  TCampo& CampoPorNome(const QString& nome) const;                 // EErroDados when missing
  std::vector<TCampo*> CamposDaLista(const QString& nomes) const;  // "A;B"

  // --- Life cycle.
  void CriaDados();  // drops every row and opens the table
  void Abre();       // the rows kept by Fecha come back
  void Fecha();      // cancels a pending change; rows are kept
  bool Ativo() const { return FEstado != TEstadoDados::Fechado; }
  void Esvazia();  // drops every row; stays open
  TEstadoDados Estado() const { return FEstado; }
  bool Editando() const { return FEstado == TEstadoDados::Edicao || FEstado == TEstadoDados::Insercao; }

  // --- Bulk load (the data access object filling the table from a statement): no
  // signals until TerminaCarga, which reapplies order and filter, makes the last
  // loaded record current and resets the bound controls once. Values are set by field
  // index on the row NovaLinhaCarga returned; unset values stay NULL.
  void IniciaCarga(int previsaoLinhas = 0);
  void NovaLinhaCarga();
  void CargaTexto(int campo, std::string_view utf8);
  void CargaTexto(int campo, const QString& texto);
  void CargaInteiro(int campo, qint64 valor);
  void CargaReal(int campo, double valor);
  void CargaDataHora(int campo, TDataHora valor);
  void CargaLogico(int campo, bool valor);
  void CargaValor(int campo, const QVariant& valor);  // converted as DefineValor does
  void TerminaCarga();

  // --- Editing.
  void Acrescenta();  // Append: a blank record at the end, insert state
  void Insere();      // Insert: a blank record before the current one, insert state
  void Edita();       // edit state on the current record; on an empty table it appends
  void Grava();       // Post: keeps the change; the record takes its place in order and filter
  void Cancela();     // undoes the pending change; no effect in browse state
  void Exclui();      // deletes the current record (cancels an insertion)

  // --- Navigation.
  void Primeiro();
  void Ultimo();
  void Proximo();
  void Anterior();
  bool Fim() const { return FFim; }        // Eof
  bool Inicio() const { return FInicio; }  // Bof
  bool Vazio() const { return FVisao.empty(); }
  int QuantidadeRegistros() const { return static_cast<int>(FVisao.size()); }
  int NumeroRegistro() const { return FAtual + 1; }  // 0 when there is no record
  void DefineNumeroRegistro(int numero);
  int LinhaAtual() const { return FAtual; }
  void VaiParaLinha(int linha);  // makes a view row current

  // Locate: first record in view order whose fields equal the values; it becomes
  // current. False (and no move) when there is none.
  bool Localiza(const QString& campos, const QVariantList& valores, TOpcoesLocalizar opcoes = {});
  bool Localiza(const QString& campo, const QVariant& valor, TOpcoesLocalizar opcoes = {});
  // The same search without moving: the physical row found, or -1.
  int ProcuraLinha(const QString& campos, const QVariantList& valores, TOpcoesLocalizar opcoes = {}) const;
  // The same with the fields resolved and the key already built (TCampo::ChaveNa form,
  // parts followed by '\x1F' when there are several fields); exact comparison.
  int ProcuraLinhaPorChave(const std::vector<const TCampo*>& campos, const std::string& chave,
                           bool semCaixa = false) const;
  // Changes whenever the field list loses fields, so cached field pointers can be checked.
  quint64 VersaoCampos() const { return FVersaoCampos; }

  // Packed content: field definitions and the visible rows, as a byte array.
  QByteArray Empacota() const;

  // --- Order by a field list "A;B" (ascending); empty text = order of arrival.
  void DefineOrdem(const QString& campos);
  const QString& Ordem() const { return FOrdem; }

  // --- Filter expression: comparisons (= <> < > <= >=) of fields (Nome or [Nome]) with
  // 'texts', numbers, True/False or other fields; IS [NOT] NULL; And, Or, Not, parentheses.
  // A malformed expression or an unknown field raises EErroDados.
  void DefineFiltro(const QString& expressao);
  const QString& Filtro() const { return FFiltro; }
  void DefineFiltrado(bool filtrado);
  bool Filtrado() const { return FFiltrado; }

  // --- Bookmarks.
  TMarcador Marcador() const;
  bool MarcadorValido(const TMarcador& marcador) const;  // alive and visible
  bool VaiParaMarcador(const TMarcador& marcador);       // false when not valid

  // --- Bound controls (DisableControls / EnableControls); calls nest.
  void SuspendeControles();
  void RetomaControles();
  bool ControlesSuspensos() const { return FSuspensao > 0; }

  // --- For the item model and helpers.
  int LinhaFisica(int linhaVisao) const { return FVisao[static_cast<size_t>(linhaVisao)]; }
  int LinhaFisicaAtual() const { return FAtual < 0 ? -1 : LinhaFisica(FAtual); }
  int LinhaVisao(int linhaFisica) const;  // -1 when hidden or deleted
  bool LinhaViva(int linhaFisica) const;

 signals:
  // Item-model style notifications (rows are view rows).
  void InicioReinicio();
  void FimReinicio();
  void InicioInsercao(int linha);
  void FimInsercao();
  void InicioRemocao(int linha);
  void FimRemocao();
  void InicioMovimento(int de, int para);  // `para` as QAbstractItemModel::beginMoveRows takes it
  void FimMovimento();
  void LinhaAlterada(int linha, int campo);  // campo -1: the whole row
  // The current record moved (also after a reset); -1 when there is none.
  void RegistroAtualMudou(int linha);
  void EstadoMudou(TEstadoDados estado);
  // Data or current record changed (the data source's data-change event).
  void DadosMudaram();
  // A field was assigned in edit or insert state (emitted even while controls are suspended).
  void CampoMudou(TCampo* campo);

 private:
  friend class TCampo;
  friend class TCopiaPesquisa;
  bool CampoMudouLigado() const;
  void ValoresMudaram();  // stored values changed outside edit state
  TCampo& NovoCampo(const QString& nome, TTipoCampo tipo, int tamanho);
  void ExigeAtivo() const;
  void ExigeNavegacao() const;
  // Checked for every loaded value, so the check stays inline and the failure out of line.
  void ExigeCampoCarga(int campo) const {
    if (!FEmCarga || FLinhaCarga < 0 || campo < 0 || campo >= QuantidadeCampos() ||
        FCampos[static_cast<size_t>(campo)]->Pesquisa())
      FalhaCampoCarga(campo);
  }
  [[noreturn]] void FalhaCampoCarga(int campo) const;
  void VerificaNavegacao();  // posts a pending change
  int NovaLinhaFisica();
  void LiberaLinha(int fisica);
  void ReconstroiVisao();
  void ReiniciaControles();
  bool PassaFiltro(int fisica) const;
  bool AntesNaOrdem(int a, int b) const;
  int PosicaoOrdenada(int fisica) const;
  void RemoveDaVisao(int linha);
  void InsereNaVisao(int linha, int fisica);
  void Reposiciona();  // after a post: filter and order
  void MoveAtual(int linha, bool fim, bool inicio);
  void AtualizaPosicoes() const;
  TIndiceChaves* Indice(const std::vector<const TCampo*>& campos, bool semCaixa) const;
  void IndicesAcrescentam(int fisica);
  void IndicesAtualizam(int fisica);
  void IndicesRemovem(int fisica);
  void DescartaIndices();
  void CampoAtribuido(TCampo& campo);
  // Called before a field of the edited row is written: keeps its value for Cancela.
  void GuardaAntesDaEscrita(const TCampo& campo);
  void MudouEstado(TEstadoDados estado);
  void Notifica();  // data-change for controls, or remembered while suspended
  bool Avisa() const { return FSuspensao == 0 && !FEmCarga; }

  void PreparaOrdemEFiltro();
  void LimpaLinhas();

  std::vector<std::unique_ptr<TCampo>> FCampos;
  QHash<QString, int> FNomes;        // case-folded name -> field index
  QHash<QString, int> FNomesExatos;  // name as defined (trimmed) -> field index
  TEstadoDados FEstado = TEstadoDados::Fechado;
  int FLinhasFisicas = 0;
  int FLinhasAlocadas = 0;  // rows every stored column has room for (NULL past FLinhasFisicas)
  static constexpr int BlocoLinhas = 1024;
  std::vector<std::uint8_t> FVivo;
  std::vector<int> FChegada;          // live rows in order of arrival
  std::vector<int> FVisao;            // visible rows in current order
  mutable std::vector<int> FPosicao;  // physical row -> view row, rebuilt on demand
  mutable bool FPosicaoSuja = true;
  int FAtual = -1;
  bool FFim = true;
  bool FInicio = true;
  quint64 FGeracao = 1;

  int FLinhaEditada = -1;
  // Values before Edita, kept field by field on a field's first write: an edit that changes two
  // fields of a wide row copies two cells, not the row.
  std::vector<TCampo::TCelula> FCopia;
  std::vector<std::uint8_t> FGuardado;  // per field: its value before the edit is in FCopia

  QString FOrdem;
  std::vector<TCampo*> FCamposOrdem;
  QString FFiltro;
  bool FFiltrado = false;
  std::unique_ptr<TExpressaoFiltro> FExpressao;

  mutable std::map<std::string, std::unique_ptr<TIndiceChaves>> FIndices;

  quint64 FVersaoCampos = 1;
  int FSuspensao = 0;
  bool FMudouSuspenso = false;
  bool FEmCarga = false;
  int FLinhaCarga = -1;
};
