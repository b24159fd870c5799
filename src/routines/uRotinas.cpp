#include "uRotinas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

#include "uArquivoIni.h"
#include "uLocais.h"

namespace {

#ifdef Q_OS_WIN
constexpr QChar SeparadorNativo = u'\\';
#else
constexpr QChar SeparadorNativo = u'/';
#endif

// The program file, also before the application object exists (then the running image).
QString ArquivoPrograma() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString Repete(QChar c, qsizetype n) { return n > 0 ? QString(n, c) : QString(); }

// Centred: the left run is half the free room rounded half to even, the right run the rest.
QString Centraliza(const QString& texto, qsizetype largura) {
  const qsizetype livre = largura - texto.size();
  if (livre <= 0) return texto;
  qsizetype esquerda = livre / 2;
  if (livre % 2 != 0 && esquerda % 2 != 0) ++esquerda;  // x.5 goes to the even neighbour
  return Repete(u' ', esquerda) + texto + Repete(u' ', livre - esquerda);
}

// Reads a decimal text exactly and gives it in cents, the third decimal onwards rounding half to even.
QString EmCentavos(const QString& texto, qsizetype largura, QChar separador) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return Repete(u'0', std::max<qsizetype>(largura, 1));
  qsizetype i = 0;
  bool negativo = false;
  if (t[0] == u'-' || t[0] == u'+') {
    negativo = t[0] == u'-';
    ++i;
  }
  unsigned __int128 centavos = 0;
  bool algumDigito = false;
  auto acumula = [&](int d) {
    centavos = centavos * 10 + static_cast<unsigned>(d);
    if (centavos > (static_cast<unsigned __int128>(1) << 100))
      throw std::invalid_argument("valor grande demais");
  };
  for (; i < t.size() && t[i].isDigit(); ++i, algumDigito = true) acumula(t[i].digitValue());
  int casas = 0;
  int resto = 0;  // 0 nothing, 1 below half, 2 exactly half, 3 above half
  if (i < t.size() && t[i] == separador) {
    for (++i; i < t.size() && t[i].isDigit(); ++i, ++casas, algumDigito = true) {
      const int d = t[i].digitValue();
      if (casas < 2) {
        acumula(d);
      } else if (casas == 2) {
        resto = d > 5 ? 3 : d == 5 ? 2 : d > 0 ? 1 : 0;
      } else if (d != 0 && resto == 2) {
        resto = 3;
      } else if (d != 0 && resto == 0) {
        resto = 1;
      }
    }
  }
  if (i != t.size() || !algumDigito) {
    throw std::invalid_argument(QStringLiteral("'%1' não é um valor válido").arg(texto).toStdString());
  }
  for (; casas < 2; ++casas) acumula(0);
  if (resto == 3 || (resto == 2 && centavos % 2 != 0)) ++centavos;
  const bool negativoDeFato = negativo && centavos != 0;
  QString digitos;
  do {
    digitos.prepend(QChar(u'0' + static_cast<int>(centavos % 10)));
    centavos /= 10;
  } while (centavos != 0);
  digitos = Repete(u'0', largura - digitos.size()) + digitos;
  return negativoDeFato ? u'-' + digitos : digitos;
}

}  // namespace

QString IncluiSeparadorFinal(const QString& diretorio, QChar separador) {
  if (diretorio.isEmpty() || diretorio.endsWith(separador)) return diretorio;
  // On Windows three characters or fewer are a drive ("C:"); on POSIX "/op" is a directory like any other.
  if (diretorio.size() > 3 || separador == u'/') return diretorio + separador;
  return diretorio;
}

QString DiretorioAplicacao() {
  const QString dir = QDir::toNativeSeparators(QFileInfo(ArquivoPrograma()).absolutePath());
  return IncluiSeparadorFinal(dir, SeparadorNativo);
}

QString ArquivoIniPrograma() {
  return DiretorioAplicacao() + QFileInfo(ArquivoPrograma()).completeBaseName() + QStringLiteral(".ini");
}

QString LeIni(const QString& secao, const QString& chave, const QString& padrao) {
  return TArquivoIni(TLocais::Atual().ArquivoIni()).Valor(secao, chave, padrao);
}

QString VersaoPrograma() {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(TABPRECOS_VERSAO_MAIOR)
      .arg(TABPRECOS_VERSAO_MENOR)
      .arg(TABPRECOS_VERSAO_REVISAO)
      .arg(TABPRECOS_VERSAO_COMPILACAO);
}

QString UsuarioDoSistema(const QProcessEnvironment& ambiente) {
  for (const char* variavel : {"USER", "USERNAME", "LOGNAME"}) {
    const QString usuario = ambiente.value(QLatin1String(variavel));
    if (!usuario.isEmpty()) return usuario;
  }
#ifdef Q_OS_UNIX
  if (const passwd* conta = getpwuid(getuid())) return QString::fromLocal8Bit(conta->pw_name);
#endif
  return {};
}

void LimpaTemporarios() { LimpaTemporarios(TLocais::Atual().DiretorioTemporario()); }

void LimpaTemporarios(const QString& diretorio) {
  // One listing instead of 20,000 existence checks; the names are the engine's own spelling.
  static const QRegularExpression nomeTemporario(QStringLiteral("^_QSQ([1-9][0-9]{0,4})\\.(DB|MB)$"));
  const QDir dir(diretorio);
  const QStringList nomes =
      dir.entryList({QStringLiteral("_QSQ*")}, QDir::Files | QDir::System | QDir::Hidden);
  for (const QString& nome : nomes) {
    const auto achado = nomeTemporario.match(nome);
    if (!achado.hasMatch() || achado.captured(1).toInt() > 10000) continue;
    QFile::remove(dir.filePath(nome));  // a file held by another instance is left for later
  }
}

QString FormataTexto(const QString& texto, int largura, QChar tipo) {
  return FormataTexto(texto, largura, tipo, QLocale().decimalPoint().front());
}

QString FormataTexto(const QString& texto, int largura, QChar tipo, QChar separadorDecimal) {
  const qsizetype w = std::clamp(largura, 0, LarguraMaximaTexto);
  const qsizetype falta = w - texto.size();
  switch (tipo.unicode()) {
    case u'A':
      return texto + Repete(u'0', falta);
    case u'N':
      return Repete(u'0', falta) + texto;
    case u'S':
      return texto + Repete(u' ', falta);
    case u'P':
      return Repete(u' ', falta) + texto;
    case u'C':
      return Centraliza(texto, w);
    case u'M':
      return EmCentavos(texto, w, separadorDecimal);
    default:
      return texto;
  }
}

QString NomeIdentificador(QStringView nomeColuna) {
  QString nome;
  nome.reserve(nomeColuna.size());
  for (const QChar c : nomeColuna) {
    if (c == u'.') continue;
    nome.append(c == u' ' || c == u'/' || c == u'-' ? QChar(u'_') : c);
  }
  return nome;
}

TMoeda TruncaValor(int decimais, TMoeda valor) {
  if (decimais >= 4) return valor;
  std::int64_t passo = 1;
  for (int i = std::max(decimais, 0); i < 4; ++i) passo *= 10;
  // Integer remainder keeps the sign of the amount, so the cut goes toward zero.
  return TMoeda::DeBruto(valor.Bruto() - valor.Bruto() % passo);
}
