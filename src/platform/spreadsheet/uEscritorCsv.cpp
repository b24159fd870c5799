#include "uEscritorCsv.h"

#include <QStringBuilder>

#include "uEPlanilha.h"

namespace {

constexpr char Separador = ';';
constexpr qsizetype TamanhoBloco = 1 << 18;  // written to disk in blocks, not line by line

// Two places, or as many as the amount has (up to the four it can hold).
QString TextoValor(TMoeda valor) {
  int casas = 4;
  for (std::int64_t resto = valor.Bruto() % TMoeda::Escala; casas > 2 && resto % 10 == 0; resto /= 10)
    --casas;
  return valor.ParaTexto(casas, u',');
}

// The day alone, and the time of day only when there is one. Date and time are taken apart: as one
// local date-time a midnight that daylight saving skipped would move.
QString TextoData(TDataHora data) {
  if (data.Vazia()) return {};
  const QString dia = data.ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
  if (data.SoData() == data) return dia;
  return dia + u' ' + data.ParaQTime().toString(QStringLiteral("hh:mm:ss"));
}

// Besides what RFC 4180 asks, a text with a comma or a TAB goes in quotes too: a reader that guesses
// the separator from the first line then sees only ours outside quotes.
bool PrecisaAspas(QStringView texto) {
  for (const QChar c : texto)
    if (c == u';' || c == u'"' || c == u'\r' || c == u'\n' || c == u',' || c == u'\t') return true;
  return false;
}

QString Protegido(const QString& texto) {
  QString campo = TEscritorCsv::PrecisaGuarda(texto) ? u'\'' + texto : texto;
  if (!PrecisaAspas(campo)) return campo;
  campo.replace(u'"', QStringLiteral("\"\""));
  return u'"' + campo + u'"';
}

}  // namespace

TEscritorCsv::TEscritorCsv(const QString& caminho) : FCaminho(caminho), FArquivo(caminho) {
  if (!FArquivo.open(QIODevice::WriteOnly)) throw EPlanilha::Gravacao(FCaminho, FArquivo);
  FPendente = QByteArrayLiteral("\xEF\xBB\xBF");
}

bool TEscritorCsv::PrecisaGuarda(QStringView texto) {
  if (texto.isEmpty()) return false;
  switch (texto.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
      return true;
    case u'\'':
      return PrecisaGuarda(texto.mid(1));
    default:
      return false;
  }
}

QString TEscritorCsv::Campo(const TCelula& celula) {
  switch (celula.Tipo()) {
    case TTipoCelula::Texto:
      return Protegido(celula.Texto());
    case TTipoCelula::Valor:
      return TextoValor(celula.Valor());
    case TTipoCelula::Inteiro:
      return QString::number(celula.Inteiro());
    case TTipoCelula::Data:
      return TextoData(celula.Data());
    default:
      return {};
  }
}

void TEscritorCsv::EscreveLinha(const std::vector<TCelula>& celulas) {
  QString linha;
  for (std::size_t i = 0; i < celulas.size(); ++i) {
    if (i > 0) linha += QChar::fromLatin1(Separador);
    linha += Campo(celulas[i]);
  }
  linha += QStringLiteral("\r\n");
  FPendente += linha.toUtf8();
  if (FPendente.size() >= TamanhoBloco) Descarrega();
}

void TEscritorCsv::Descarrega() {
  if (FArquivo.write(FPendente) != FPendente.size()) throw EPlanilha::Gravacao(FCaminho, FArquivo);
  FPendente.clear();
}

void TEscritorCsv::Conclui() {
  Descarrega();
  if (!FArquivo.commit()) throw EPlanilha::Gravacao(FCaminho, FArquivo);
}

void TEscritorCsv::Grava(const QString& caminho, const TPlanilha& planilha) {
  TEscritorCsv escritor(caminho);
  std::vector<TCelula> cabecalho;
  for (const auto& coluna : planilha.Colunas) cabecalho.emplace_back(coluna.Titulo);
  escritor.EscreveLinha(cabecalho);
  for (const auto& linha : planilha.Linhas) escritor.EscreveLinha(linha);
  escritor.Conclui();
}
