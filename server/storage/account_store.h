// Everything that outlives the process: players, the tokens that open them, their pictures and phone numbers.
#pragma once

#include "server/storage/database.h"
#include "server/storage/packer.h"
#include "server/storage/record_arena.h"
#include "server/support/json.h"

#include <map>
#include <memory>
#include <set>

namespace tidelark::server {

class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& dataFolder);

    Database::Transaction transaction() { return Database::Transaction(_database); }
    /// For the other tables that live beside the players and share their transactions.
    Database& database() { return _database; }

    /// Null for an unknown id.
    Json loadPlayer(std::string_view userId);
    /// The same without a copy: the store never changes a document that it has handed out. Null for an unknown id.
    /// It lies in the records' arena, and holds it while held.
    std::shared_ptr<const Json> findPlayer(std::string_view userId);
    /// Where a transaction's records and the working copies made of them live. Whatever keeps values made there
    /// holds a lease; what must outlive it is copied out (onHeap).
    RecordArena::Lease leaseRecords() { return _arena.lease(); }
    const RecordArena& recordArena() const { return _arena; }
    void savePlayer(std::string_view userId, Json player);
    /// Whether the player exists, without parsing its document.
    bool hasPlayer(std::string_view userId);
    /// Lets go of what is kept of the document, as when the player goes offline; it is read again when next asked for.
    void forgetPlayer(std::string_view userId);
    /// The player whose referral code it is, whatever the case of its letters.
    std::optional<std::string> findUserByReferralCode(std::string_view code);
    /// Of the accounts that clients play, not bots.
    std::optional<std::string> newestUserId();
    void deletePlayer(std::string_view userId);

    /// Only a token's digest is ever stored.
    std::optional<std::string> findUserByToken(std::string_view token);
    void addToken(std::string_view token, std::string_view userId);

    std::optional<std::string> findUserByPhone(std::string_view number);
    /// An empty number unlinks the player's phone.
    void setPhone(std::string_view userId, std::string_view number);

    /// Replaces the player's picture and returns the name under which it is served.
    std::string savePicture(std::string_view userId, std::string_view png);
    void deletePicture(std::string_view userId);
    std::optional<std::string> loadPicture(std::string_view name);

private:
    /// Declared first, so that it outlives every record parsed into it.
    RecordArena _arena;
    Database _database;
    /// Players as last read or written, as stored, so that a request does not read its player again: those online,
    /// up to a bound. Parsed, a document took several times the room of its deflated bytes, for as long as its player
    /// was online.
    std::map<std::string, std::string, std::less<>> _players;
    /// Those parsed since the last commit, so that a request that opens a player several times parses it once.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> _parsed;
    /// Those written since the outermost transaction began, which a transaction undone forgets.
    std::set<std::string, std::less<>> _written;

    Packer _packer;
    /// The last document written, whose room the next one reuses.
    std::string _text;

    void remember(std::string_view userId, std::string_view stored);
    /// `lease` holds the arena that the player may lie in.
    std::shared_ptr<const Json> keepParsed(std::string_view userId, Json player, const RecordArena::Lease& lease);
    void makeRoomFor(std::string_view userId);
    Json unpacked(std::string_view stored);
};

} // namespace tidelark::server
