#pragma once
// The numbered schema migrations, the same statements for both engines. The table
// "schema_version" holds the highest migration applied; Apply runs the later ones, each in its
// own transaction, and returns the version the database is at afterwards.
#include "server/Database.h"

#include <string>
#include <vector>

namespace tilefall::server {

class Migrations {
  public:
    struct Migration {
        int version;
        std::vector<std::string> statements;
    };
    static const std::vector<Migration>& All();
    static int Apply(Database& database);
};

}  // namespace tilefall::server
