/*
 * Proposes a partner code. The constructor copies every Destinat code, in the store's order, into
 * the controller's in-memory table. CarregaIntervalo then reads the parameter record into
 * CAD_P_DEST and sets the kind's interval, and only after that may ProcuraLivre or UltimoMaisUm
 * run. Proximo_Codigo runs this whole sequence on a throw-away generator, choosing the gap search
 * or last-plus-one by Reutiliza_Cod. Compara fixes the order that every comparison here uses.
 */
#include "uGeraCodigo.h"

#include "uColunas.h"
#include "uControllers.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uRotinas.h"

namespace {

QString Formata(const QString& codigo) { return FormataTexto(codigo, 4, u'N'); }

// Only the first character decides, so "0A12" counts as numeric and "A012" as lettered.
bool Numerico(const QString& codigo) { return !codigo.isEmpty() && codigo.front().isDigit(); }

// -1, 0 or 1 in the order of codes.
int Compara(const QString& a, const QString& b) {
  const bool numA = Numerico(a), numB = Numerico(b);
  // Every numeric code sorts before every lettered one: Compara("9999", "A000") is -1.
  if (numA != numB) return numA ? -1 : 1;
  if (numA) {
    const qlonglong x = a.toLongLong(), y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // An empty code compares as a null character, which is below any letter. With equal letters the
  // number after the letter decides, so "A010" follows "A002" (10 > 2).
  const QChar la = a.isEmpty() ? QChar() : a.front(), lb = b.isEmpty() ? QChar() : b.front();
  if (la != lb) return la < lb ? -1 : 1;
  const int x = a.mid(1).toInt(), y = b.mid(1).toInt();
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

TGeraCodigo::TGeraCodigo(TTipoPessoaCodigo TipoPessoa)
    : _CAD_P_DESTCtrl(std::make_unique<TCAD_P_DESTController>()), FTipoPessoa(TipoPessoa) {
  TDaoBDE& dao = *_CAD_P_DESTCtrl->daoP_DEST;
  dao.FreeQuery(QStringLiteral(
      "select Destinat.\"Codigo\" From \":N_CADASTRO:Destinat\" Order by Destinat.\"Codigo\""));
  dao.SetClientDataSetFields();
  dao.SetClientDataSetValues();
  dao.Query->Close();
  // The interval kept when the parameter record gives no start for the kind.
  FIntervaloInicio = QStringLiteral("0000");
  FIntervaloFim = QStringLiteral("0001");
}

TGeraCodigo::~TGeraCodigo() = default;

bool TGeraCodigo::Eh_Menor(const QString& Valor1, const QString& Valor2) {
  return Compara(Valor1, Valor2) < 0;
}

bool TGeraCodigo::Eh_Menor_Igual(const QString& Valor1, const QString& Valor2) {
  return Compara(Valor1, Valor2) <= 0;
}

QString TGeraCodigo::Incrementa(const QString& codigo, int passo) {
  // "0041" gives "0042" and "1999" gives "2000" here, since only "9999" leaves the numeric range.
  if (Numerico(codigo) && codigo != u"9999") return Formata(QString::number(codigo.toLongLong() + passo));
  // A lettered code steps its last three digits: "B123" gives "B124", while "B999" falls through
  // to the next letter.
  if (codigo.size() >= 4 && codigo.right(3) != u"999")
    return codigo.front() + FormataTexto(QString::number(codigo.right(3).toInt() + passo), 3, u'N');
  if (codigo.isEmpty()) return {};
  const QChar letra = codigo.front();
  // "9999" opens the lettered range with "A000", "B999" gives "C000", and "Z999" ends the sequence
  // with an empty code.
  if (letra == u'9') return QStringLiteral("A000");
  if (letra == u'Z') return {};
  return QChar(letra.unicode() + passo) + QStringLiteral("000");
}

void TGeraCodigo::CarregaIntervalo() {
  // The lookup with an empty key and a null value yields the record held as CAD_P_DEST; the cast
  // relies on the controller's DAO producing TCAD_P_DEST objects.
  std::unique_ptr<TClasseBase> objeto = _CAD_P_DESTCtrl->daoP_DEST->BuscaValor({QString()}, {QVariant()});
  CAD_P_DEST.reset(static_cast<TCAD_P_DEST*>(objeto.release()));
  QString inicio, fim;
  switch (FTipoPessoa) {
    case pcCliente:
      inicio = CAD_P_DEST->Cliente_Inicial(), fim = CAD_P_DEST->Cliente_Final();
      break;
    case pcFornecedor:
      inicio = CAD_P_DEST->Fornecedor_Inicial(), fim = CAD_P_DEST->Fornecedor_Final();
      break;
    case pcOutros:
      inicio = CAD_P_DEST->Outros_Inicial(), fim = CAD_P_DEST->Outros_Final();
      break;
  }
  // An empty start keeps the defaults. A non-empty start brings its end along, even when that end
  // is empty.
  if (!inicio.isEmpty()) {
    FIntervaloInicio = inicio;
    FIntervaloFim = fim;
  }
}

QString TGeraCodigo::UltimoMaisUm() {
  TDadosMemoria& lista = *_CAD_P_DESTCtrl->daoP_DEST->cdsTabela;
  // With no codes at all the answer is "1", which Proximo_Codigo then formats.
  if (lista.Vazio()) return QStringLiteral("1");
  lista.Ultimo();
  return Incrementa(lista.CampoPorNome(Col::DESTINAT::Codigo.Campo()).ComoTexto(), 1);
}

QString TGeraCodigo::ProcuraLivre() {
  TDadosMemoria& lista = *_CAD_P_DESTCtrl->daoP_DEST->cdsTabela;
  QString I = FIntervaloInicio;
  const QString F = FIntervaloFim;
  if (lista.Vazio()) return I;
  const QString campo = Col::DESTINAT::Codigo.Campo();
  // The interval's start is free when no row holds it.
  if (!lista.Localiza(campo, Formata(I))) return I;
  TCampo& codigo = lista.CampoPorNome(campo);
  bool passou = false;
  while (!passou && Eh_Menor_Igual(I, F)) {
    if (codigo.ComoTexto() == Formata(I)) {
      I = Incrementa(I, 1);
      lista.Proximo();
      if (lista.Fim()) {
        passou = true;
        lista.Ultimo();
        if (Eh_Menor_Igual(I, F) && codigo.ComoTexto() != I) return I;
      }
    } else {
      return I;
    }
  }
  if (passou) {
    lista.Ultimo();
    const QString N = Incrementa(codigo.ComoTexto(), 1);
    if (Eh_Menor_Igual(N, F) && Eh_Menor(I, F)) return N;
  }
  return {};
}

QString TGeraCodigo::Proximo_Codigo(TTipoPessoaCodigo TipoPessoa) {
  QString resultado;
  {
    TGeraCodigo gerador(TipoPessoa);
    gerador.CarregaIntervalo();
    resultado = gerador.CAD_P_DEST->Reutiliza_Cod() == u"S" ? gerador.ProcuraLivre() : gerador.UltimoMaisUm();
    if (resultado.isEmpty()) MostraAtencaoDialogo(QStringLiteral("Fim dos códigos disponíveis!"));
  }
  return Formata(resultado);
}
