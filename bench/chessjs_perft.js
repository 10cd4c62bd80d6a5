// perft with chess.js: node chessjs_perft.js DEPTH [FEN]
const { Chess } = require('chess.js');
const depth = Number(process.argv[2] || 5);
const game = process.argv[3] ? new Chess(process.argv[3]) : new Chess();
console.log(game.perft(depth));
