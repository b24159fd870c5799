#include <gtest/gtest.h>

#include "uModelos.h"
#include "uTipoParceiro.h"

namespace {

bool TemColuna(const TClasseModelo& classe, const QString& coluna) {
  for (const TPropriedade& p : classe.Propriedades())
    if (p.Campo.Name() == coluna) return true;
  return false;
}

bool TemPropriedade(const TClasseModelo& classe, const QString& nome) {
  return classe.IndicePropriedade(nome) >= 0;
}

}  // namespace

// Each kind names its code and name where its attachment, items and registry hold them, and keys
// its rows by columns its tables have: a wrong name would only show as an empty window.
TEST(TipoParceiro, ColunasExistemNasTabelasDeCadaTipo) {
  const struct {
    const TTipoParceiro& tipo;
    const TClasseModelo& vinculo;
    const TClasseModelo& itens;
    const TClasseModelo& cadastro;
  } casos[] = {{TTipoParceiro::Cliente(), TVEN_TBPRCLI::ClasseEstatica(), TVEN_TBPRCIT::ClasseEstatica(),
                TCAD_DESTINAT::ClasseEstatica()},
               {TTipoParceiro::Representante(), TVEN_TBPRREP::ClasseEstatica(),
                TVEN_TBPRRIT::ClasseEstatica(), TCAD_REPRESEN::ClasseEstatica()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo.TituloLista.toStdString());
    for (const TClasseModelo* classe : {&c.vinculo, &c.itens, &c.cadastro})
      EXPECT_TRUE(TemPropriedade(*classe, c.tipo.CampoCodigo)) << classe->Nome().toStdString();
    EXPECT_TRUE(TemPropriedade(c.vinculo, c.tipo.CampoNome));
    EXPECT_TRUE(TemPropriedade(c.cadastro, c.tipo.CampoNome));
    for (const QString& coluna : c.tipo.ChaveVinculo)
      EXPECT_TRUE(TemColuna(c.vinculo, coluna)) << coluna.toStdString();
    for (const QString& coluna : c.tipo.ChaveItens)
      EXPECT_TRUE(TemColuna(c.itens, coluna)) << coluna.toStdString();
    EXPECT_EQ(c.tipo.NovoItem()->Classe().Nome(), c.itens.Nome());
  }
}
