#pragma once

#include "platform/base/Clock.h"
#include "platform/display/Clip.h"
#include "platform/services/Http.h"

namespace orvane {

class Game;

// The online score board: it asks for a name, sends the shift's score and shows the best of three periods.
class HighScore : public Node {
public:
    explicit HighScore(Game& game);

private:
    Clip& show(std::string_view drawing);
    void submitScore(const std::string& username);
    void getScoreData(std::size_t period);
    void showScoreData(std::size_t period, const std::string& reply);
    void showSorry();
    void request(const std::string& pathAndQuery, std::function<void(const std::string&)> onReply);
    void leave();

    Game& game;
    int levelMode;
    Clip* table = nullptr;
    Timer timer;
    std::unique_ptr<Http::Request> outstanding;
};

} // namespace orvane
