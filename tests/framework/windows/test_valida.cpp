/*
 * Tests TValida against fields of a one-row in-memory dataset. For each field type, the
 * parameterized cases store a value or leave the field unset, then compare Campo's result with the
 * expected emptiness. An empty field makes Campo return false and puts a mark on the editor whose
 * message is also its tooltip. The other tests show that Controller keeps one mark per control and
 * replaces its message on repeat. They also show that the marks are children of the window, gone
 * once their TValida is destroyed, and that a filled field clears only its own control's mark.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "uClassesUtil.h"
#include "uDadosMemoria.h"
#include "uMarcaCampo.h"
#include "uMarcasCampos.h"

namespace {

// One case: the field type, the value to store, and whether Campo must treat the field as empty.
struct TCasoVazio {
  const char* descricao;
  TTipoCampo tipo;
  QVariant valor;  // invalid: NULL
  bool vazio;
};

class ValidaCampo : public ::testing::TestWithParam<TCasoVazio> {};

TEST_P(ValidaCampo, VazioPorTipo) {
  const TCasoVazio c = GetParam();
  TDadosMemoria d;
  switch (c.tipo) {
    case TTipoCampo::Texto:
      d.AdicionaCampoTexto("F", 10);
      break;
    case TTipoCampo::Inteiro:
      d.AdicionaCampoInteiro("F");
      break;
    case TTipoCampo::Real:
      d.AdicionaCampoReal("F");
      break;
    case TTipoCampo::Data:
      d.AdicionaCampoData("F");
      break;
    case TTipoCampo::Logico:
      d.AdicionaCampoLogico("F");
      break;
  }
  d.CriaDados();
  d.Acrescenta();
  // An invalid QVariant skips DefineValor, so the field stays as Acrescenta left it; that is the
  // null case.
  if (c.valor.isValid()) d.CampoPorNome("F").DefineValor(c.valor);
  QWidget janela;
  auto* edt = new QLineEdit(&janela);
  janela.show();
  TValida valida;
  // Campo returns true for a filled field, so its result is the negation of vazio, while the mark
  // follows vazio itself.
  EXPECT_EQ(valida.Campo(edt, d.CampoPorNome("F"), "preencha"), !c.vazio);
  EXPECT_EQ(valida.Marcas().Marcado(edt), c.vazio);
  if (c.vazio) {
    EXPECT_EQ(valida.Marcas().Mensagem(edt), "preencha");
    EXPECT_EQ(valida.Marcas().Marca(edt)->toolTip(), "preencha");
  }
}

// Integer zero and negative values count as empty and real zero does not; a logical field with no
// value is expected not to be empty.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ValidaCampo,
    ::testing::Values(TCasoVazio{"texto nulo", TTipoCampo::Texto, QVariant(), true},
                      TCasoVazio{"texto", TTipoCampo::Texto, QVariant("A"), false},
                      TCasoVazio{"inteiro nulo", TTipoCampo::Inteiro, QVariant(), true},
                      TCasoVazio{"inteiro zero", TTipoCampo::Inteiro, QVariant(0), true},
                      TCasoVazio{"inteiro negativo", TTipoCampo::Inteiro, QVariant(-3), true},
                      TCasoVazio{"inteiro positivo", TTipoCampo::Inteiro, QVariant(2), false},
                      TCasoVazio{"real nulo", TTipoCampo::Real, QVariant(), true},
                      TCasoVazio{"real zero", TTipoCampo::Real, QVariant(0.0), false},
                      TCasoVazio{"data nula", TTipoCampo::Data, QVariant(), true},
                      TCasoVazio{"data", TTipoCampo::Data, QVariant(QDate(2024, 1, 31)), false},
                      TCasoVazio{"logico nulo", TTipoCampo::Logico, QVariant(), false}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in parameter names, so "inteiro nulo"
      // becomes "inteiro_nulo".
      std::string n = info.param.descricao;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(Valida, DuasRegrasDuasMarcasOUltimoFocoENovaInstanciaLimpa) {
  QWidget janela;
  auto* a = new QLineEdit(&janela);
  auto* b = new QLineEdit(&janela);
  janela.show();
  auto valida = std::make_unique<TValida>();
  valida->Controller(a, "código já existe");
  valida->Controller(b, "percentual zero");
  EXPECT_EQ(valida->Marcas().Quantidade(), 2);
  EXPECT_EQ(valida->Marcas().Mensagem(a), "código já existe");
  EXPECT_EQ(valida->Marcas().Mensagem(b), "percentual zero");
  // A second rule on the same control replaces its message; the count stays at two and no third
  // mark widget appears.
  valida->Controller(a, "outra mensagem");
  EXPECT_EQ(valida->Marcas().Quantidade(), 2);
  EXPECT_EQ(valida->Marcas().Mensagem(a), "outra mensagem");
  EXPECT_EQ(janela.findChildren<TMarcaCampo*>().size(), 2);
  // Assigning a new instance destroys the old TValida, and the window then holds none of its
  // marks.
  valida = std::make_unique<TValida>();
  EXPECT_EQ(janela.findChildren<TMarcaCampo*>().size(), 0);
}

// Both controls are marked first, so the test can show that a filled field removes the mark of the
// control passed to Campo and keeps the other.
TEST(Valida, CampoPreenchidoTiraSoAMarcaDoSeuControle) {
  TDadosMemoria d;
  d.AdicionaCampoTexto("F", 10);
  d.CriaDados();
  d.Acrescenta();
  d.CampoPorNome("F").DefineTexto("x");
  QWidget janela;
  auto* a = new QLineEdit(&janela);
  auto* b = new QLineEdit(&janela);
  TValida valida;
  valida.Controller(a, "um");
  valida.Controller(b, "dois");
  EXPECT_TRUE(valida.Campo(a, d.CampoPorNome("F"), "um"));
  EXPECT_FALSE(valida.Marcas().Marcado(a));
  EXPECT_TRUE(valida.Marcas().Marcado(b));
}

}  // namespace
