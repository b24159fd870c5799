// clang-format off
// Written by cmake/GeraTabelas.cmake from cmake/Tabelas.cmake; edit that file, never this one.
#pragma once
#include <vector>

#include "uEsquemaBase.h"

// The tables this program reads and writes as the schema declares them, with the text sizes of
// their columns (in characters), named once.
namespace TabelasEsquema {

inline constexpr int TamCodigoTabela = 5;
inline constexpr int TamCodigoItem = 10;
inline constexpr int TamCodigoParceiro = 4;
inline constexpr int TamCodigoCondicao = 2;
inline constexpr int TamCodigoCadastro = 3;
inline constexpr int TamCodigoCfo = 5;
inline constexpr int TamTipoItem = 2;
inline constexpr int TamCodigoFornecedor = 20;
inline constexpr int TamCodigoBarras = 20;
inline constexpr int TamCodigoCCusto = 6;
inline constexpr int TamContaContabil = 20;
inline constexpr int TamDescricaoCadastro = 20;
inline constexpr int TamDescricaoTabela = 70;
inline constexpr int TamDescricao = 60;
inline constexpr int TamDescricaoComplementar = 120;
inline constexpr int TamObservacao = 255;
inline constexpr int TamRazaoSocial = 70;
inline constexpr int TamNomeFantasia = 40;
inline constexpr int TamNome = 40;
inline constexpr int TamEndereco = 60;
inline constexpr int TamBairro = 30;
inline constexpr int TamCep = 9;
inline constexpr int TamUf = 2;
inline constexpr int TamCgc = 18;
inline constexpr int TamInscricao = 18;
inline constexpr int TamTelefone = 20;
inline constexpr int TamInternet = 60;
inline constexpr int TamPais = 30;
inline constexpr int TamReferencia = 20;
inline constexpr int TamUnidade = 3;
inline constexpr int TamTributacao = 3;
inline constexpr int TamCst = 2;
inline constexpr int TamNcm = 10;
inline constexpr int TamHora = 8;
inline constexpr int TamComposicaoDias = 60;
inline constexpr int TamSenha = 10;
inline constexpr int TamScript = 120;
inline constexpr int TamMarca = 1;

// The tables grouped by module and by base name within a module, columns in record order.
std::vector<TTabelaBase> Declaradas();

}  // namespace TabelasEsquema
