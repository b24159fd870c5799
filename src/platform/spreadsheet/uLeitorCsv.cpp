#include "uLeitorCsv.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

#include "uEPlanilha.h"
#include "uEscritorCsv.h"

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F (its unassigned places kept as they are).
constexpr std::array<char16_t, 32> Cp1252Meio = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DeWindows1252(QByteArrayView bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    *destino++ = QChar(b >= 0x80 && b < 0xA0 ? Cp1252Meio[b - 0x80] : char16_t{b});
  }
  return texto;
}

// The guard the writer puts before a text a spreadsheet would take for a formula.
QString SemGuarda(QString campo) {
  if (campo.startsWith(u'\'') && TEscritorCsv::PrecisaGuarda(QStringView(campo).mid(1))) campo.remove(0, 1);
  return campo;
}

bool Digitos(QStringView texto) {
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The integer part without its thousands dots, which must stand between groups of three digits
// ("1.234.567"); nothing when they do not.
std::optional<QString> SemMilhares(QStringView inteira) {
  const auto grupos = inteira.split(u'.');
  for (qsizetype i = 0; i < grupos.size(); ++i) {
    const auto tamanho = grupos[i].size();
    const bool tamanhoCerto = i == 0 ? (grupos.size() == 1 || (tamanho >= 1 && tamanho <= 3)) : tamanho == 3;
    if (!tamanhoCerto || !Digitos(grupos[i])) return std::nullopt;
  }
  return inteira.toString().remove(u'.');
}

// A single dot reads as a thousands separator only where it can be nothing else in Brazilian
// writing: three digits after it and one to three before, not starting with 0 ("1.234" is 1234,
// "12.345" is 12345). Otherwise it is a decimal point: "1.5", "1234.567", "0.125", "1.2345".
bool PontoDeMilhar(QStringView numero, qsizetype ponto) {
  return numero.size() - ponto - 1 == 3 && ponto >= 1 && ponto <= 3 && numero[0] != u'0';
}

// "1.234,56", "1234.56", "1.234" into "1234.56", "1234.56", "1234"; nothing when malformed.
std::optional<QString> DecimalComPonto(QStringView numero) {
  const qsizetype virgula = numero.indexOf(u',');
  const qsizetype ponto = numero.lastIndexOf(u'.');
  QStringView inteira = numero, decimais;
  if (virgula >= 0) {
    inteira = numero.left(virgula);
    decimais = numero.mid(virgula + 1);
  } else if (ponto >= 0 && numero.count(u'.') == 1 && !PontoDeMilhar(numero, ponto)) {
    inteira = numero.left(ponto);
    decimais = numero.mid(ponto + 1);
  }
  while (decimais.size() > 4 && decimais.endsWith(u'0')) decimais.chop(1);
  const auto semMilhares = SemMilhares(inteira);
  if (!semMilhares || decimais.size() > 4 || !Digitos(decimais)) return std::nullopt;
  if (semMilhares->isEmpty() && decimais.isEmpty()) return std::nullopt;
  return *semMilhares + u'.' + decimais.toString();
}

// Takes a leading sign off `texto`: true when there was one.
bool TiraSinal(QStringView& texto, bool& negativo) {
  if (!texto.startsWith(u'-') && !texto.startsWith(u'+')) return false;
  negativo = texto.startsWith(u'-');
  texto = texto.mid(1).trimmed();
  return true;
}

}  // namespace

std::optional<TMoeda> TLeitorCsv::LeValor(QStringView texto) {
  texto = texto.trimmed();
  // the sign may come before the currency or after it: "-R$ 1,00", "R$ -1,00"
  bool negativo = false;
  const bool sinalAntes = TiraSinal(texto, negativo);
  if (texto.startsWith(QStringLiteral("R$"))) texto = texto.mid(2).trimmed();
  if (!sinalAntes) TiraSinal(texto, negativo);
  const auto decimal = DecimalComPonto(texto);
  if (!decimal) return std::nullopt;
  const auto valor = TMoeda::DeTexto(*decimal);
  if (!valor) return std::nullopt;
  return negativo ? -*valor : *valor;
}

TLeitorCsv::TLeitorCsv(const QByteArray& conteudo) {
  const QString texto = Decodifica(conteudo, FWindows1252);
  FSeparador = DetectaSeparador(texto);
  Interpreta(texto);
}

TLeitorCsv TLeitorCsv::DoArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) throw EPlanilha::Leitura(caminho, arquivo);
  if (arquivo.size() > TamanhoMaximo)
    throw EPlanilha::Leitura(caminho, QStringLiteral("o arquivo é grande demais para uma lista de preços"));
  const QByteArray conteudo = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError) throw EPlanilha::Leitura(caminho, arquivo);
  return TLeitorCsv(conteudo);
}

QString TLeitorCsv::Decodifica(const QByteArray& bytes, bool& windows1252) {
  QByteArrayView resto(bytes);
  if (resto.startsWith("\xEF\xBB\xBF")) resto = resto.sliced(3);
  // the BOM is taken off above, once: a second one is part of the text
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString texto = utf8.decode(resto);
  windows1252 = utf8.hasError();
  return windows1252 ? DeWindows1252(resto) : texto;
}

// The separator of the first line, outside quotes: ";" when it has one, as a Brazilian spreadsheet
// program writes, else TAB, else ","; ";" for a line with none (a single column). Counting would
// mislead: in "1,50;2,50" the commas are decimal ones.
QChar TLeitorCsv::DetectaSeparador(QStringView texto) {
  bool entreAspas = false, tab = false, virgula = false;
  for (const QChar c : texto) {
    if (c == u'"') entreAspas = !entreAspas;
    if (entreAspas) continue;
    if (c == u'\n' || c == u'\r') break;
    if (c == u';') return u';';
    tab = tab || c == u'\t';
    virgula = virgula || c == u',';
  }
  return tab ? u'\t' : virgula ? u',' : u';';
}

void TLeitorCsv::FechaCampo(QString& campo, QStringList& linha) {
  linha.append(SemGuarda(std::move(campo)));
  campo = QString();
}

// RFC 4180, leniently: a quote inside an unquoted field, or text after a closing quote, is kept as
// it stands; lines end in CRLF, LF or CR.
void TLeitorCsv::Interpreta(QStringView texto) {
  QStringList linha;
  QString campo;
  bool entreAspas = false, linhaVazia = true;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (entreAspas) {
      if (c != u'"') {
        campo += c;
      } else if (i + 1 < texto.size() && texto[i + 1] == u'"') {
        campo += c;
        ++i;
      } else {
        entreAspas = false;
      }
      continue;
    }
    if (c == u'"' && campo.isEmpty()) {
      entreAspas = true;
      linhaVazia = false;
    } else if (c == FSeparador) {
      FechaCampo(campo, linha);
      linhaVazia = false;
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
      if (!linhaVazia) FechaCampo(campo, linha);
      FLinhas.push_back(std::move(linha));
      linha = QStringList();
      linhaVazia = true;
    } else {
      campo += c;
      linhaVazia = false;
    }
  }
  if (!linhaVazia) {
    FechaCampo(campo, linha);
    FLinhas.push_back(std::move(linha));
  }
}
