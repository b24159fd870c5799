/*
 * Builds the table of model classes once, on first use, and the header's functions read it. Each
 * table marked as having a class gets either its full class from Modelos::Completos or a generic
 * class with no properties. Each class is indexed by order, by name and by table. The throwing
 * lookups and CriaObjeto go through Procura or PorTabela and raise EModelo on a miss.
 */
#include "uRegistroModelos.h"

#include <QHash>
#include <array>

#include "uModelos.h"

namespace RegistroModelos {

namespace {

using Modelos::TClasseEstatica;

// The classes with property lists; every other table gets a generic class.
std::array<TClasseEstatica, QuantidadeTabelas> ClassesCompletas() {
  // Value-initialised, so a table without a full class keeps an empty entry, which the registry's
  // constructor tests for.
  std::array<TClasseEstatica, QuantidadeTabelas> completas{};
  for (const Modelos::TModeloCompleto& modelo : Modelos::Completos) completas[modelo.Tabela] = modelo.Classe;
  return completas;
}

std::unique_ptr<TClasseBase> CriaGenerico(const TClasseModelo& classe) {
  return std::make_unique<TModeloGenerico>(classe);
}

struct TRegistro {
  // Owns the generic classes; unique_ptr keeps each class at a fixed address while the vector
  // grows, so the pointers in Ordem, PorNome and PorTabela stay valid.
  std::vector<std::unique_ptr<TClasseModelo>> Genericas;
  std::vector<const TClasseModelo*> Ordem;
  QHash<QString, const TClasseModelo*> PorNome;
  std::array<const TClasseModelo*, QuantidadeTabelas> PorTabela{};

  TRegistro() {
    const auto completas = ClassesCompletas();
    for (int i = 0; i < QuantidadeTabelas; ++i) {
      const TTabelas tabela = TTabelas(i);
      // Tables without a model class get no entry, so their PorTabela slot stays nullptr and
      // Classe(TTabelas) raises for them.
      if (!TemClasseModelo(tabela)) continue;
      const TClasseModelo* classe = nullptr;
      if (completas[i]) {
        classe = &completas[i]();
      } else {
        Genericas.push_back(std::make_unique<TClasseModelo>(NomeClasseModelo(tabela), tabela,
                                                            std::vector<TPropriedade>{}, &CriaGenerico));
        classe = Genericas.back().get();
      }
      Ordem.push_back(classe);
      // QHash::insert replaces on an equal name, so a later class of the same name would take this
      // key while both stay in Ordem.
      PorNome.insert(classe->Nome(), classe);
      PorTabela[i] = classe;
    }
  }
};

const TRegistro& Registro() {
  // Function-local static: it is built on the first call only, and the language guarantees one
  // initialisation even with concurrent first calls.
  static const TRegistro registro;
  return registro;
}

[[noreturn]] void NaoEncontrada(const QString& nome) {
  throw EModelo(QStringLiteral("Classe %1 não encontrada").arg(nome));
}

}  // namespace

void Registra() { Registro(); }

const std::vector<const TClasseModelo*>& Classes() { return Registro().Ordem; }

const TClasseModelo* Procura(const QString& nomeClasse) {
  return Registro().PorNome.value(nomeClasse, nullptr);
}

const TClasseModelo& Classe(const QString& nomeClasse) {
  const TClasseModelo* classe = Procura(nomeClasse);
  if (!classe) NaoEncontrada(nomeClasse);
  return *classe;
}

const TClasseModelo& Classe(TTabelas tabela) {
  if (tabela < 0 || tabela >= QuantidadeTabelas)
    NaoEncontrada(QStringLiteral("da tabela %1").arg(int(tabela)));
  const TClasseModelo* classe = Registro().PorTabela[tabela];
  if (!classe) NaoEncontrada(NomeClasseModelo(tabela));
  return *classe;
}

std::unique_ptr<TClasseBase> CriaObjeto(const QString& nomeClasse) { return Classe(nomeClasse).Cria(); }
std::unique_ptr<TClasseBase> CriaObjeto(TTabelas tabela) { return Classe(tabela).Cria(); }

}  // namespace RegistroModelos
