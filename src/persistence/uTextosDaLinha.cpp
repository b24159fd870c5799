/*
 * Maps text properties of a model class to same-named text fields of an in-memory table. The
 * mapping is checked once, at construction, so that writing each row only reads a field's bytes at
 * the row set by DefineLinha.
 */
#include "uTextosDaLinha.h"

TTextosDaLinha::TTextosDaLinha(const TDadosMemoria& dados, const TClasseModelo& classe,
                               const QStringList& propriedades)
    : FClasse(&classe), FCampos(classe.Propriedades().size(), nullptr) {
  for (const QString& nome : propriedades) {
    const int i = classe.IndicePropriedade(nome);
    const TCampo* campo = dados.ProcuraCampo(nome);
    // Every name must be a text property of the class and a text field of the data for which
    // Pesquisa() is false; the first name that fails raises EModelo.
    if (i < 0 || classe.Propriedades()[static_cast<std::size_t>(i)].Tipo != TTipoPropriedade::Texto ||
        !campo || campo->Tipo() != TTipoCampo::Texto || campo->Pesquisa())
      throw EModelo(
          QStringLiteral("%1.%2: sem campo de texto de mesmo nome para a gravação").arg(classe.Nome(), nome));
    FCampos[static_cast<std::size_t>(i)] = campo;
  }
}

TTextosDaLinha TTextosDaLinha::Todos(const TDadosMemoria& dados, const TClasseModelo& classe,
                                     const QStringList& exceto) {
  QStringList nomes;
  for (const TPropriedade& p : classe.Propriedades()) {
    const TCampo* campo = dados.ProcuraCampo(p.Nome);
    // Applies the constructor's own checks beforehand, so every collected name passes them.
    if (p.Tipo == TTipoPropriedade::Texto && !exceto.contains(p.Nome) && campo &&
        campo->Tipo() == TTipoCampo::Texto && !campo->Pesquisa())
      nomes << p.Nome;
  }
  return TTextosDaLinha(dados, classe, nomes);
}

QStringList TTextosDaLinha::Propriedades() const {
  QStringList nomes;
  // Names come in the class's property order, not in the order they were given.
  for (std::size_t i = 0; i < FCampos.size(); ++i)
    if (FCampos[i]) nomes << FClasse->Propriedades()[i].Nome;
  return nomes;
}
