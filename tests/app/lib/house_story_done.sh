# Sourced by the scripts that play a day rather than the first visit: seeds the data folder $1 with a
# saved progress in which the house story of the first start is over (the house bought), so that the
# run starts at home with NEXT DAY on offer, as on any later visit.
house_story_done() {
  sqlite3 "$1/prefs.sqlite" "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);
    INSERT INTO kv VALUES('GameStatistics',
      '{\"_completedMetaStories\": [1], \"_startedMetaStories\": [1], \"_paidProducts\": [\"meta_house_purchase\"]}');"
}
