#include "uBaseDados.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "uColunas.h"
#include "uControllers.h"
#include "uInterfacePersistencia.h"
#include "uRegistroModelos.h"

namespace {

const char* const Modulos[] = {"CADASTRO", "ESTOQUE", "VENDAS"};

void LiberaControllers() {
  LiberaController(ControllerTBPRRIT);
  LiberaController(ControllerTBPRREP);
  LiberaController(ControllerTBPRCIT);
  LiberaController(ControllerTBPRCLI);
  LiberaController(ControllerTBPRCPG);
  LiberaController(ControllerTBINDPR);
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerCONDPGTO);
  LiberaController(ControllerREPRESEN);
  LiberaController(ControllerDESTINAT);
  LiberaController(ControllerSYSTABLE);
  LiberaController(ControllerFAMILIA);
  LiberaController(ControllerMARCAS);
  LiberaController(ControllerITENS);
  LiberaController(ControllerTBPRCAB);
}

}  // namespace

TBaseDados::TBaseDados(const TOpcoesCriaBase& opcoes, const QString& diretorio) {
  RegistroModelos::Registra();
  if (diretorio.isEmpty()) {
    FTemporario.emplace();
    if (!FTemporario->isValid()) throw std::runtime_error("no temporary directory");
    FRaiz = FTemporario->path();
    CriaBase(FRaiz, opcoes);
  } else {
    FRaiz = diretorio;
    if (!QFile::exists(ArquivoModulo(QStringLiteral("VENDAS")))) {
      QDir().mkpath(FRaiz);
      CriaBase(FRaiz, opcoes);
    }
  }
}

TBaseDados::~TBaseDados() {
  LiberaControllers();
  if (FSessao) RestauraInterfacePersistencia();
  FSessao.reset();
}

void TBaseDados::Abre() {
  FSessao = std::make_unique<TSessao>();
  for (const char* modulo : Modulos)
    FSessao->AdicionaAlias(QStringLiteral("N_") + modulo, FRaiz + "/Sistemas/" + modulo);
  FSessao->Abre();
  CapturaInterface();
}

void TBaseDados::CapturaInterface() {
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  i.EscreveErro = [this](const QString& linha) {
    Log << linha;
    Mensagens << linha;
  };
  i.MostraErro = [this](const QString& texto) {
    Erros << texto;
    Mensagens << texto;
  };
  i.MostraAtencao = [this](const QString& texto) {
    Avisos << texto;
    Mensagens << texto;
  };
  i.Espera = [this](int ms) {
    Pausas << ms;
    if (AoPausar) AoPausar(static_cast<int>(Pausas.size()));
  };
}

QString TBaseDados::ArquivoModulo(const QString& modulo) const { return TCriaBase::ArquivoModulo(FRaiz, modulo); }

std::unique_ptr<TConexaoAlheia> TBaseDados::Alheia(const QString& modulo) const {
  return std::make_unique<TConexaoAlheia>(ArquivoModulo(modulo));
}

std::unique_ptr<TConexaoAlheia> ConsultaDaArvore(const QString& raiz) {
  auto conexao = std::make_unique<TConexaoAlheia>(TCriaBase::ArquivoModulo(raiz, QStringLiteral("VENDAS")));
  for (const char* modulo : {"CADASTRO", "ESTOQUE"})
    conexao->Anexa(TCriaBase::ArquivoModulo(raiz, QLatin1String(modulo)), QStringLiteral("N_") + modulo);
  return conexao;
}

std::unique_ptr<TConexaoAlheia> TBaseDados::Consulta() const { return ConsultaDaArvore(FRaiz); }

void TBaseDados::Executa(const QString& sql, const QString& modulo) const { Alheia(modulo)->Executa(sql); }

QString TBaseDados::Valor(const QString& sql, const QString& modulo) const { return Alheia(modulo)->Valor(sql); }

void TBaseDados::CarregaPrincipal(const QString& tabela) {
  CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerMARCAS)->daoMARCAS->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerFAMILIA)->daoFAMILIA->BuscaValores({QString()}, {QVariant()}, true);
  Posiciona(tabela);
}

void TBaseDados::Posiciona(const QString& tabela) {
  if (!ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), tabela))
    throw std::runtime_error("no price table " + tabela.toStdString());
}
