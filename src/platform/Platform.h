#pragma once

namespace orvane {

class Art;
class Audio;
class Clock;
class Graveyard;
class Http;
class Random;
class Stage;
class Storage;
class System;

// Everything that the game knows of the world outside it. A back end owns the parts and outlives the game.
struct Platform {
    Stage& stage;
    Art& art;
    Clock& clock;
    Random& random;
    Graveyard& graveyard;
    Audio& audio;
    Storage& storage;
    Http& http;
    System& system;
};

} // namespace orvane
