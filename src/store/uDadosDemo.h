#pragma once
#include <QMap>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "uConexaoBanco.h"
#include "uMoeda.h"
#include "uTradutorSql.h"

class TGravadorTabela;

// Fills a new data tree with the registers and price tables of a small clothing company: ten brands,
// eight families, five groups, eight colours, five item types, the brand/family price indices, clients
// (types C and E), suppliers and carriers, six representatives, eight payment conditions, two companies,
// the fiscal operation codes, the site record and the partner code parameters, `itens` stock items and
// the five price tables "00001" to "00005" with the client and representative lists hanging on them.
// The same seed always gives the same data.
class TDadosDemo {
 public:
  // `conexao` reaches every module's schema, named as `dialeto` names them.
  TDadosDemo(TConexaoBanco& conexao, TDialetoSql dialeto, int itens);
  ~TDadosDemo();

  void Gera();
  // Rows written per table (full name, "EST_ITENS").
  const QMap<QString, int>& Linhas() const { return FLinhas; }

 private:
  struct TItem;
  std::unique_ptr<TGravadorTabela> Gravador(const char* nomeCompleto);
  void Conclui(const char* nomeCompleto, const TGravadorTabela& gravador);
  std::uint32_t Sorteia();
  int Entre(int minimo, int maximo);
  bool Chance(int porcento);

  void GeraCadastro();
  void GeraParceiros();
  void GeraRepresentantes();
  void GeraCadastrosEstoque();
  void GeraItens();
  void GeraCondicoes();
  void GeraIndices();
  void GeraTabelas();
  void GeraListasClientes();
  void GeraListasRepresentantes();

  TConexaoBanco& FConexao;
  TDialetoSql FDialeto;
  int FQuantidadeItens;
  std::uint64_t FSemente = 0x5eed2026u;
  QMap<QString, int> FLinhas;
  QMap<QString, QString> FRazaoParceiro;  // partner code -> company name
  std::vector<TItem> FItens;
  std::vector<std::vector<TMoeda>> FPorcentagens;  // per brand*8+family: Porc1..Porc5
  // Items and unit prices of each price table, in item order (index into FItens).
  std::vector<std::vector<std::pair<int, TMoeda>>> FPrecosTabela;
};
