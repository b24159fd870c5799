#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "uColunaTexto.h"
#include "uDataHora.h"
#include "uMoeda.h"

class TDadosMemoria;

enum class TTipoCampo { Texto, Inteiro, Real, Data, Logico };

// One field of an in-memory dataset: its definition and its column of values.
// Values are kept per column and typed (UTF-8 texts in one buffer per column, 64-bit integers,
// doubles for amounts and dates) so that a hundred thousand rows of a wide table stay small.
// The "Como..." getters and "Define..." setters work on the dataset's current record;
// the "...Na" members address a stored row directly (used by the dataset and its model).
// A lookup field stores nothing: its value is read from another dataset on every read.
class TCampo {
 public:
  const QString& Nome() const { return FNome; }
  QString Rotulo() const { return FRotulo.isEmpty() ? FNome : FRotulo; }
  void DefineRotulo(const QString& rotulo) { FRotulo = rotulo; }
  TTipoCampo Tipo() const { return FTipo; }
  // Characters of a text field (0 otherwise): what editors offer for typing. Stored texts are
  // never cut to it; a lookup field shows no more of the other data set's text than its size, as
  // a column of that size would hold it.
  int Tamanho() const { return FTamanho; }
  int Indice() const { return FIndice; }
  bool Pesquisa() const { return FPesquisa.outro != nullptr; }
  TDadosMemoria& Dados() const { return *FDados; }

  // Current record. A NULL value reads as empty text, 0, empty date or false.
  bool Nulo() const;
  QVariant Valor() const;  // QString, qlonglong, double, QDateTime or bool; invalid when NULL
  QString ComoTexto() const;
  qint64 ComoInteiro() const;
  double ComoReal() const;
  TMoeda ComoMoeda() const;
  TDataHora ComoDataHora() const;
  bool ComoLogico() const;

  // Current record, in edit or insert state; otherwise EErroDados.
  // A value that does not convert to the field's type raises EErroDados.
  void DefineValor(const QVariant& valor);
  void DefineTexto(const QString& texto);
  void DefineInteiro(qint64 valor);
  void DefineReal(double valor);
  void DefineMoeda(TMoeda valor);
  void DefineDataHora(TDataHora valor);
  void DefineLogico(bool valor);
  void DefineNulo();

  // Called after every assignment of this field in edit or insert state; an empty
  // function detaches the handler.
  void DefineAoMudar(std::function<void(TCampo&)> aoMudar) { FAoMudar = std::move(aoMudar); }

  // Stored rows.
  bool NuloNa(int linha) const;
  QVariant ValorNa(int linha) const;
  QString TextoNa(int linha) const;
  qint64 InteiroNa(int linha) const;
  double RealNa(int linha) const;
  std::string_view BytesNa(int linha) const;  // UTF-8 text of a text field
  // Orders two stored rows of this field: NULL first, texts by code point.
  int ComparaNa(int a, int b) const;
  // The value as a key text for hashing and locating (NULL and empty text alike).
  std::string ChaveNa(int linha, bool semCaixa) const;
  // The same key text for a value given from outside; false when it does not convert.
  bool ChaveDe(const QVariant& valor, bool semCaixa, std::string& chave) const;

 private:
  friend class TDadosMemoria;
  friend class TCopiaPesquisa;
  struct TPesquisa {
    QStringList chaves;  // fields of this dataset
    TDadosMemoria* outro = nullptr;
    QString chavesOutro;  // key fields of the other dataset ("A;B")
    QString resultado;    // field of the other dataset that is shown
    // Resolved fields, valid while both datasets keep their field lists.
    mutable std::vector<const TCampo*> locais, remotos;
    mutable const TCampo* campoResultado = nullptr;
    mutable quint64 versao = 0;
  };
  // The stored value of one row, kept to undo an edit.
  struct TCelula {
    bool nulo = true;
    std::string texto;
    qint64 inteiro = 0;
    double real = 0;
  };

  TCampo(TDadosMemoria* dados, QString nome, TTipoCampo tipo, int tamanho, int indice);

  // Storage, maintained by the dataset.
  void Redimensiona(int linhas);
  void Reserva(int linhas);
  void Limpa();
  void LiberaNa(int linha);
  TCelula CelulaNa(int linha) const;
  void RestauraNa(int linha, TCelula celula);
  void GravaNuloNa(int linha);
  void GravaTextoNa(int linha, std::string_view utf8);
  void GravaInteiroNa(int linha, qint64 valor);
  void GravaRealNa(int linha, double valor);
  void GravaValorNa(int linha, const QVariant& valor);
  // The value of `origem` (a field of the same kind) at `linhaOrigem` into `linha`, as DefineValor of
  // its value does; false, nothing written, when the row already holds it.
  bool CopiaNa(int linha, const TCampo& origem, int linhaOrigem);

  // Lookup: the other dataset's row that matches this row's keys, or -1.
  const TCampo* ResultadoPesquisa(int linha, int& linhaOutro) const;
  void ResolvePesquisa() const;
  QString CortaAoTamanho(QString texto) const;
  void Atribuido();
  int LinhaAtualParaEscrita();

  TDadosMemoria* FDados;
  QString FNome;
  QString FRotulo;
  TTipoCampo FTipo;
  int FTamanho;
  int FIndice;
  TPesquisa FPesquisa;
  std::function<void(TCampo&)> FAoMudar;

  bool NuloArmazenado(size_t linha) const {
    return FTipo == TTipoCampo::Texto ? FTextos.Nulo(static_cast<int>(linha)) : FNulos[linha] != 0;
  }

  TColunaTexto FTextos;              // Texto (NULL kept there too)
  std::vector<qint64> FInteiros;     // Inteiro, Logico
  std::vector<double> FReais;        // Real, Data (days since 1899-12-30)
  std::vector<std::uint8_t> FNulos;  // the other types
};
