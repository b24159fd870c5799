#pragma once

// The kind of partner a code is asked for: others, client, supplier.
enum TTipoPessoaCodigo { pcOutros, pcCliente, pcFornecedor };
