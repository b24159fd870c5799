#include "uInicializacao.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "uArquivoIni.h"
#include "uConexaoPostgres.h"
#include "uConsultaJornal.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"
#include "uInterfacePersistencia.h"
#include "uJornal.h"
#include "uMensagensTalmo.h"
#include "uModuloJornal.h"
#include "uRegistroTecnico.h"
#include "uRotinas.h"
#include "uSessao.h"
#include "uSplash.h"
#include "uUnidades.h"

namespace {

const QString MsgFalhaConexao =
    QStringLiteral("Não foi possível conectar ao Banco de Dados\r\nVerifique o mapeamento da rede !");
const QString MsgSemUnidadeX = QStringLiteral("Não foi encontrado o diretório X:\\");

// Table passwords of the suite. They live in the INI file so that a site can change them;
// the defaults are the suite's own. Never logged nor shown.
const QString SecaoSenhas = QStringLiteral("SENHAS");

// Where the data are: [BANCO] Tipo=sqlite (the data tree's files on the drive, the default) or
// Tipo=postgresql with Conexao= a libpq connection string or URI.
const QString SecaoBanco = QStringLiteral("BANCO");

// A start-up failure whose own message a person needs (the INI's [BANCO], the server): the message
// about the drive's mapping would send them to the wrong place.
class EFalhaBanco : public ETabPrecos {
 public:
  using ETabPrecos::ETabPrecos;
};

// Points the session at the store the INI names; true for a server. The password of a server comes
// from the user's .pgpass file, never from the INI, which every user of the site can read.
QStringList SenhasDe(const TArquivoIni& ini) {
  return {ini.Valor(SecaoSenhas, QStringLiteral("SENHA1"), QStringLiteral("q58ebuxwn")),
          ini.Valor(SecaoSenhas, QStringLiteral("SENHA2"), QStringLiteral("GundoTep"))};
}

bool DefineBanco(TSessao& sessao, const TArquivoIni& ini, const QString& arquivoIni) {
  const QString tipo = ini.Valor(SecaoBanco, QStringLiteral("Tipo")).trimmed();
  if (tipo.isEmpty() || tipo.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0) return false;
  if (tipo.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) != 0)
    throw EFalhaBanco(QStringLiteral("O tipo de banco de dados \"%1\" da seção [BANCO] do arquivo %2 não é "
                                     "conhecido: use Tipo=sqlite ou Tipo=postgresql.")
                          .arg(tipo, arquivoIni));
  const QString conexao = ini.Valor(SecaoBanco, QStringLiteral("Conexao"));
  if (TConexaoPostgres::TemSenha(conexao))
    throw EFalhaBanco(
        QStringLiteral("A conexão com o banco de dados (seção [BANCO] do arquivo %1) contém uma "
                       "senha. A senha não pode ficar no arquivo INI: retire-a de Conexao e "
                       "coloque-a no arquivo .pgpass do usuário (pgpass.conf no Windows).")
            .arg(arquivoIni));
  sessao.DefineFabrica([conexao] { return std::make_unique<TConexaoPostgres>(conexao); },
                       TDialetoSql::Postgresql);
  return true;
}

// On a server the failures are its own (down, no such database, user refused, no tables yet), each
// with its message; the program's modules must all be there.
void AbreNoServidor(TSessao& sessao) {
  try {
    sessao.Abre();
  } catch (const EBancoDados& e) {
    throw EFalhaBanco(e.Mensagem(), e.Detalhe());
  }
  for (const QString& modulo : TEsquemaBase::Modulos()) {
    if (sessao.Anexado(TEsquemaBase::AliasModulo(modulo))) continue;
    const auto* servidor = dynamic_cast<const TConexaoPostgres*>(&sessao.Conexao());
    const QString banco = servidor ? servidor->Descricao() : QString();
    throw EFalhaBanco(QStringLiteral("O banco de dados %1 não tem as tabelas do programa; crie-as com "
                                     "tabprecos --criar-base postgresql://%1")
                          .arg(banco));
  }
}

// The journal's module is made on the first start over a tree that lacks it. A failure keeps the
// program going: the runs that write the journal then report the module as missing.
void GaranteJornal(const std::function<void()>& garante) {
  try {
    garante();
  } catch (const std::exception& e) {
    TRegistroTecnico::Escreve(QStringLiteral("Jornal das execuções indisponível: ") +
                              QString::fromUtf8(e.what()));
  }
}

// Without X: a person needs to know why the mapping did not run and, on the first start of an installed
// program, which INI maps the drive.
QString SemUnidadeX(const TLocais& locais, const QString& falhaMapeamento) {
  QString mensagem = MsgSemUnidadeX;
  if (!falhaMapeamento.isEmpty())
    mensagem += QStringLiteral("\r\n\r\nO comando de mapeamento não foi executado. ") + falhaMapeamento;
  if (!locais.Portatil() && !locais.IniEncontrado())
    mensagem +=
        QStringLiteral(
            "\r\n\r\nNenhum arquivo de configuração foi encontrado. Crie %1 com a seção [UNIDADES] e a "
            "linha X=diretório da base de dados (tabprecos --onde mostra onde o programa procura).")
            .arg(QDir::toNativeSeparators(locais.ArquivoIni()));
  return mensagem;
}

// The batch file is read by the system's own shell, which wants its own line ends.
#ifdef Q_OS_WIN
const QByteArray FimDeLinhaLote = "\r\n";
#else
const QByteArray FimDeLinhaLote = "\n";
#endif

// The window system maps a new window a moment after show(): let it come up and paint
// before the thread sleeps, or the user looks at an empty frame.
void EsperaPintura(QWidget& janela) {
  QElapsedTimer relogio;
  relogio.start();
  do {
    QApplication::processEvents();
  } while (!(janela.windowHandle() && janela.windowHandle()->isExposed()) && relogio.elapsed() < 500);
  janela.repaint();
  QApplication::processEvents();
}

}  // namespace

const QStringList& TInicializacao::Aliases() {
  static const QStringList aliases{QStringLiteral("N_VENDAS"),   QStringLiteral("N_CADASTRO"),
                                   QStringLiteral("N_CTACOR"),   QStringLiteral("N_CTAREC"),
                                   QStringLiteral("N_CTAPAG"),   QStringLiteral("N_ESTOQUE"),
                                   QStringLiteral("N_ICMS_IPI"), QStringLiteral("N_CHEQREC"),
                                   QStringLiteral("N_COMPRAS"),  TModuloJornal::Alias()};
  return aliases;
}

QString TInicializacao::DiretorioDoAlias(const QString& alias) { return alias.mid(2); }

QString TInicializacao::TextoUso() {
  return QStringLiteral(
      "Uso: tabprecos [UNIDADE]\n"
      "       tabprecos --criar-base BASE [--demo] [--itens N]\n"
      "       tabprecos --copiar-base ORIGEM DESTINO [--substituir]\n"
      "       tabprecos --importar-paradox SUITE DESTINO [--substituir]\n"
      "       tabprecos --verificar-paradox SUITE DESTINO\n"
      "       tabprecos --exportar TABELA ARQUIVO.pdf|.xlsx|.csv [--cliente C | --representante R]\n"
      "       tabprecos --onde\n"
      "UNIDADE: a letra da unidade de dados (X quando omitida).\n"
      "BASE, ORIGEM, DESTINO: o diretório de uma árvore de dados ou um banco de um servidor,\n"
      "  postgresql://USUARIO@SERVIDOR:PORTA/BANCO (a senha fica no arquivo .pgpass do usuário).\n"
      "SUITE: o diretório que contém Sistemas, com as tabelas Paradox da suíte.\n"
      "--exportar grava a lista de preços da tabela (ou a lista própria do cliente ou do\n"
      "  representante) no banco configurado no arquivo INI, sem abrir janelas.\n"
      "--onde mostra o arquivo INI lido (e onde foi procurado) e onde ficam os registros.");
}

bool TInicializacao::PedeAjuda(const QStringList& argumentos) {
  return argumentos.contains(QStringLiteral("--help")) || argumentos.contains(QStringLiteral("-h"));
}

QString TInicializacao::VerificaArgumentos(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--onde")))
    return argumentos.size() == 1 ? QString() : QStringLiteral("--onde não aceita outros argumentos.");
  for (const char* comando :
       {"--criar-base", "--copiar-base", "--importar-paradox", "--verificar-paradox", "--exportar"})
    if (argumentos.contains(QLatin1String(comando))) return QString();
  int posicionais = 0;
  for (const QString& a : argumentos) {
    if (a.startsWith(u'-')) return QStringLiteral("Opção desconhecida: %1").arg(a);
    if (a.isEmpty() || ++posicionais > 1) return QStringLiteral("Argumento inesperado: \"%1\"").arg(a);
  }
  return QString();
}

TInicializacao::TInicializacao(TSessao& sessao, TOpcoes opcoes)
    : FSessao(sessao), FOpcoes(std::move(opcoes)) {
  if (FOpcoes.DiretorioPrograma.isEmpty()) FOpcoes.DiretorioPrograma = DiretorioAplicacao();
  if (!FOpcoes.DiretorioPrograma.endsWith(u'/') && !FOpcoes.DiretorioPrograma.endsWith(u'\\'))
    FOpcoes.DiretorioPrograma += u'/';
}

TLocais TInicializacao::Locais() const { return TLocais::Atual(FOpcoes.DiretorioPrograma); }

QString TInicializacao::ArquivoIni() const { return Locais().ArquivoIni(); }

std::optional<QString> TInicializacao::RaizDe(QChar letra) const {
  return Unidades::Raiz(letra, TArquivoIni(ArquivoIni()));
}

bool TInicializacao::Executa(const QString& argumento1, std::unique_ptr<QWidget>& janelaPrincipal) {
  FSessao.DerrubaConexoes();
  FSessao.Fecha();
  FSessao.DefineSomenteSessao(true);

  const auto unidade = DeterminaUnidade(argumento1);
  if (!unidade) {
    janelaPrincipal.reset();
    return false;
  }
  FLetra = *unidade;
  try {
    ConfiguraSessao();
  } catch (const EFalhaBanco& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Início do programa"));
    FSessao.Fecha();
    TMensagens::MSG_Erro(e.Mensagem());
    janelaPrincipal.reset();
    return false;
  } catch (const std::exception& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Início do programa"));
    TMensagens::MSG_Erro(MsgFalhaConexao);
    janelaPrincipal.reset();
    return false;
  }
  MostraSplash();
  return true;
}

bool TInicializacao::AbreSemJanelas(QString& erro) {
  FSessao.DerrubaConexoes();
  FSessao.Fecha();
  FSessao.DefineSomenteSessao(true);
  if (const auto raiz = RaizDe(u'X')) {
    FRaiz = *raiz;
  } else if (!MapeiaUnidadeX()) {
    erro = SemUnidadeX(Locais(), FFalhaMapeamento);
    return false;
  }
  FLetra = QStringLiteral("X");
  try {
    ConfiguraSessao();
    return true;
  } catch (const EFalhaBanco& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Início do programa"));
    erro = e.Mensagem();
  } catch (const std::exception& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Início do programa"));
    erro = MsgFalhaConexao;
  }
  FSessao.Fecha();
  return false;
}

std::optional<QString> TInicializacao::DeterminaUnidade(const QString& argumento1) {
  if (!argumento1.isEmpty()) {
    const QChar letra = argumento1.at(0);
    if (const auto raiz = RaizDe(letra)) {
      FRaiz = *raiz;
      return QString(letra);
    }
    TMensagens::MSG_Erro(QStringLiteral("Não foi encontrado o diretório ") + letra +
                         QStringLiteral(":\\ especificado no Atalho"));
    return std::nullopt;
  }
  if (const auto raiz = RaizDe(u'X')) {
    FRaiz = *raiz;
    return QStringLiteral("X");
  }
  if (!MapeiaUnidadeX()) {
    TMensagens::MSG_Erro(SemUnidadeX(Locais(), FFalhaMapeamento));
    return std::nullopt;
  }
  return QStringLiteral("X");
}

// Writes the site's mapping command to "M.bat" (beside the program, or in the user's state directory
// of an installed program) and starts it hidden, without waiting: only the second look at X: decides.
bool TInicializacao::MapeiaUnidadeX() {
  const TLocais locais = Locais();
  const QString comando = TArquivoIni(locais.ArquivoIni())
                              .Valor(QStringLiteral("MAPEAMENTO"), QStringLiteral("COMANDO"), QString());
  if (comando.isEmpty()) return false;
  const QString lote = locais.ScriptMapeamento();
  FFalhaMapeamento = TLocais::GaranteDiretorio(locais.DiretorioEstado());
  QFile arquivo(lote);
  if (FFalhaMapeamento.isEmpty() && !arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
    FFalhaMapeamento = QStringLiteral("Não foi possível gravar o arquivo %1: %2.")
                           .arg(QDir::toNativeSeparators(lote), arquivo.errorString());
  if (FFalhaMapeamento.isEmpty()) {
    arquivo.write(comando.toLocal8Bit() + FimDeLinhaLote);
    arquivo.close();
#ifdef Q_OS_WIN
    QProcess::startDetached(QStringLiteral("cmd"), {QStringLiteral("/c"), lote});
#else
    QProcess::startDetached(QStringLiteral("/bin/sh"), {lote});
#endif
  }
  QThread::msleep(static_cast<unsigned long>(std::max(0, FOpcoes.EsperaMapeamentoMs)));
  const auto raiz = RaizDe(u'X');
  if (!raiz) return false;
  FRaiz = *raiz;
  return true;
}

int TInicializacao::DiasDoJornal() const {
  constexpr int UmAno = 365;
  bool numero = false;
  const int dias = TArquivoIni(ArquivoIni())
                       .Valor(QStringLiteral("JORNAL"), QStringLiteral("DiasGuardados"))
                       .trimmed()
                       .toInt(&numero);
  return numero && dias >= 0 ? dias : UmAno;
}

bool TInicializacao::JornalAtivo() const {
  const QString ativo =
      TArquivoIni(ArquivoIni()).Valor(QStringLiteral("JORNAL"), QStringLiteral("Ativo")).trimmed().toUpper();
  return !(ativo == u"N" || ativo == u"NAO" || ativo == u"NÃO" || ativo == u"0");
}

void TInicializacao::AgendaPodaDoJornal() const {
  const int dias = DiasDoJornal();
  if (dias == 0) return;
  QTimer::singleShot(0, [dias] {
    try {
      const int podadas = TConsultaJornal::Poda(dias);
      if (podadas > 0)
        TRegistroTecnico::Escreve(
            QStringLiteral("Histórico de execuções: %1 execução(ões) com mais de %2 dias removidas.")
                .arg(podadas)
                .arg(dias));
    } catch (const std::exception& e) {
      ETabPrecos::RegistraDetalhe(e, QStringLiteral("Limpeza do histórico de execuções"));
    }
  });
}

void TInicializacao::ConfiguraSessao() {
  const TArquivoIni ini(ArquivoIni());
  const bool servidor = DefineBanco(FSessao, ini, QDir::toNativeSeparators(ArquivoIni()));
  FSessao.DefineDiretorioRede(FRaiz);
  // a module held for a moment by another program is waited for with the retry policies' pause
  FSessao.DefineEspera([](int ms) { EsperaMs(ms); });
  for (const QString& alias : Aliases())
    FSessao.AdicionaAlias(alias, FRaiz + QStringLiteral("Sistemas/") + DiretorioDoAlias(alias),
                          QStringLiteral("PARADOX"));
  if (servidor) {
    AbreNoServidor(FSessao);
    GaranteJornal(
        [this] { TModuloJornal::GaranteNoServidor(dynamic_cast<TConexaoPostgres&>(FSessao.Conexao())); });
  } else {
    GaranteJornal([this] { TModuloJornal::GaranteNoDiretorio(FRaiz); });
    FSessao.Abre();
  }
  for (const QString& senha : SenhasDe(ini)) FSessao.AdicionaSenha(senha);
  TJornal::DefineAtivo(JornalAtivo());
}

QStringList TInicializacao::SenhasDoIni(const QString& diretorioPrograma) {
  return SenhasDe(TArquivoIni(TLocais::Atual(diretorioPrograma).ArquivoIni()));
}

QString TInicializacao::PreparaRegistroTecnico() {
  const TLocais locais = TLocais::Atual();
  TRegistroTecnico::DefineArquivo(locais.ArquivoRegistroTecnico());
  // the directory is made by the first line written; an unwritable place must not stop the program
  const QString problema = TLocais::ProblemaDeGravacao(locais.DiretorioLogs());
  return problema.isEmpty() ? problema : problema + QStringLiteral(" O registro técnico não será gravado.");
}

void TInicializacao::MostraSplash() {
  try {
    const QString dados = Locais().DiretorioDados();
    auto splash = std::make_unique<TfrmSplash>(nullptr, dados);
    splash->DefineTitulo(QStringLiteral("Talmo - Tabela de Preços"));
    splash->DefineImagem(dados + QStringLiteral("Imagens/Logo.png"));
    splash->show();
    EsperaPintura(*splash);
    QThread::msleep(static_cast<unsigned long>(std::max(0, FOpcoes.EsperaSplashMs)));
  } catch (const std::exception&) {
    // The splash is decoration: a failure there never stops the program.
  }
}
