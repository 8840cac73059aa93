#pragma once
// The game's tournament: its window comes from the Tournament configuration group; titles and
// colours are the data source's own.
#include "tournament/TournamentDataSourceBase.h"

namespace tilefall {

class Tournament_RemoteConfigData;

class StarTournamentDataSource : public TournamentDataSourceBase {
  public:
    const Tournament_RemoteConfigData* tournamentRemoteData = nullptr;

  protected:
    std::string TournamentTitleSource() override { return {}; }
    std::string TournamentButtonTitleSource() override { return {}; }
    std::optional<DateTime> startDateTimeSource() override;
    std::optional<int> durationInMinutesSource() override;
    std::optional<engine::Color> DialogTitleColorSource() override { return std::nullopt; }
    std::optional<engine::Color> DialogDescriptionColorSource() override { return std::nullopt; }
    std::optional<engine::Color> DialogOkBtnColorSource() override { return std::nullopt; }
};

}  // namespace tilefall
